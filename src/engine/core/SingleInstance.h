// The `Instance` field of a class whose single live object others fetch. The class sets it at
// creation (registerInstance); it is cleared when that object is destroyed, so no Instance
// points into a scene that has been unloaded.
//
// With the pools' copies, which are never destroyed, this is why scene objects may keep plain
// pointers to one another (engine/core/Handle.h says the whole rule). A pointer copied out of
// Instance and kept across frames is only as good as the instance's own life: keep one only from a
// class that lasts as long as its scene, and hold one that may go sooner in a Handle.
#pragma once

namespace ob {

template <class T> class SingleInstance {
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
