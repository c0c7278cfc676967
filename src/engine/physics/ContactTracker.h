// Remembers which pairs of colliders touch from one physics step to the next and turns Bullet's
// contact manifolds into trigger and collision events, delivered after the step.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

class btDispatcher;

namespace ob {

class Collider;

class ContactTracker {
public:
    ContactTracker();

    // Reads the manifolds Bullet left after a step and works out which pairs touch now. A pair
    // starts touching when its shapes overlap and keeps touching while Bullet keeps contact
    // points for it, so a resting contact does not flicker into a string of new contacts.
    void gather(btDispatcher& dispatcher);
    // Sends the step's events in a fixed order. Handlers may disable colliders or deactivate
    // objects; each event is checked against that just before it is sent.
    void deliver();
    // Drops every pair with this collider at once: nothing about it is sent afterwards.
    void forget(const Collider& collider);
    void clear();
    // Room for this many touching pairs, of up to four contact points each.
    void reserve(std::size_t pairs);

private:
    struct Touch {
        Collider* a;
        Collider* b;
        std::uint64_t keyA, keyB;
        Vector3 point;
        float distance;
    };
    struct Pair {
        Collider* a;
        Collider* b;
        std::uint64_t keyA, keyB;
        Vector3 point;
        bool trigger;
        bool isNew;
    };

    static bool isDynamicShape(const Collider& collider);
    static Vector3 stepVelocityOf(const Collider& collider);
    bool touchedBefore(std::uint64_t keyA, std::uint64_t keyB) const;

    std::vector<Touch> touches_;
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
};

} // namespace ob
