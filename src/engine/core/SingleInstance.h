// The `Instance` field of a class whose single live object others fetch. The class sets it at
// creation (registerInstance); it is cleared when that object is destroyed, so no Instance
// points into a scene that has been unloaded.
#pragma once

namespace ob {

template <class T>
class SingleInstance {
public:
    static inline T* Instance = nullptr;

protected:
    SingleInstance() = default;
    ~SingleInstance() {
        if (registered_ == this) {
            Instance = nullptr;
            registered_ = nullptr;
        }
    }
    void registerInstance(T* self) {
        Instance = self;
        registered_ = this;
    }

private:
    static inline SingleInstance* registered_ = nullptr;
};

} // namespace ob
