// Who may keep a pointer to a scene object across frames, and how.
//
// Objects and components point at each other with plain pointers, and that is safe for two
// reasons: pooled objects are never destroyed (they deactivate and wait for their next use), and
// single instances are cleared when their object goes (SingleInstance). Anything else that can be
// removed for good while another object still refers to it (a hint that shrinks away, a panel set
// that removes itself once every panel has been seen) is held through a Handle: it gives the
// object while it lives and null from the moment its removal is asked for, even once its memory
// holds something else.
#pragma once

#include "engine/core/LifeToken.h"

#include <type_traits>

namespace ob {

class Component;
class GameObject;

// T is GameObject or a component class, const or not. A class that only holds a handle needs T
// declared, not defined.
template <class T> class Handle {
public:
    Handle() = default;
    // A null target gives an empty handle.
    Handle(T* target) : target_(target) {
        static_assert(std::is_base_of_v<Component, std::remove_const_t<T>> ||
                          std::is_same_v<GameObject, std::remove_const_t<T>>,
                      "handles are for scene objects and components");
        if (target) stamp_ = target->life_.stamp();
    }

    // The target while it lives and is not being removed, else null.
    T* get() const {
        return target_ && LifeToken::alive(stamp_) && !target_->isBeingDestroyed() ? target_ : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    LifeToken::Stamp stamp_;
};

} // namespace ob
