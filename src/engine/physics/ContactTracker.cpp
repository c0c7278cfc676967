/*
 * Turns Bullet's contact points into enter, stay and collision messages. gather reduces the
 * dispatcher's points to one entry per collider pair in current_ and marks as new those that
 * previous_ does not hold. deliver then sends the messages and makes current_ the next previous_,
 * so each gather needs its deliver before the next one. The lists hold plain pointers, so forget
 * must be called for a collider before it goes away.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>
#include <tuple>

namespace ob {

namespace {

// A new pair counts once its shapes touch, within a millimetre: Bullet also keeps points for
// shapes a little apart, and its solver may leave a resting contact a hair outside.
constexpr float kTouchDistance = 1e-3f;

// An object being destroyed stays registered until the end of its frame, but is gone for play.
bool isLive(const Collider& c) {
    return c.isActiveAndEnabled() && !c.isBeingDestroyed();
}

} // namespace

ContactTracker::ContactTracker() {
    // Room for a busy scene, so that steady play never grows these lists.
    touches_.reserve(1024);
    previous_.reserve(512);
    current_.reserve(512);
}

void ContactTracker::reserve(std::size_t pairs) {
    // One entry per contact point, and a Bullet manifold holds up to four; the other two lists
    // have one entry per pair.
    touches_.reserve(4 * pairs);
    previous_.reserve(pairs);
    current_.reserve(pairs);
}

bool ContactTracker::isDynamicShape(const Collider& c) {
    // A trigger or child collider that only follows a body is not part of its shape and does not
    // count as dynamic.
    return c.partOfBody_ && c.body_ && !c.body_->kinematicApplied_;
}

Vector3 ContactTracker::stepVelocityOf(const Collider& c) {
    return c.body_ ? c.body_->stepVelocity_ : Vector3{0, 0, 0};
}

bool ContactTracker::touchedBefore(std::uint64_t keyA, std::uint64_t keyB) const {
    // previous_ is sorted by key: it was built from sorted touches.
    auto it = std::partition_point(previous_.begin(), previous_.end(), [&](const Pair& p) {
        return std::tie(p.keyA, p.keyB) < std::tie(keyA, keyB);
    });
    // An entry cleared by forget() keeps its keys, so the sort order holds, but it no longer
    // counts as touching.
    return it != previous_.end() && it->keyA == keyA && it->keyB == keyB && it->a && it->b;
}

void ContactTracker::gather(btDispatcher& dispatcher) {
    touches_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold.getNumContacts();
        if (points == 0) continue;
        const btCollisionObject& first = *manifold.getBody0();
        const btCollisionObject& second = *manifold.getBody1();
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Looked up for each point, not each manifold, because one body's shape can be made of
            // several colliders.
            Collider* a = PhysicsWorld::colliderOf(first, point.m_index0);
            Collider* b = PhysicsWorld::colliderOf(second, point.m_index1);
            if (!a || !b || a == b) continue;
            // The lower serial goes first, so a pair has one key whichever way round Bullet
            // reports it: serials 7 and 3 give (3, 7).
            if (b->serial_ < a->serial_) std::swap(a, b);
            const Vector3 middle = bullet::toVector3(
                (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
            touches_.push_back({a, b, a->serial_, b->serial_, middle, point.getDistance()});
        }
    }
    // Distance is negative when shapes overlap, so the deepest point leads its pair: -0.02 comes
    // before 0.001.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return std::tie(x.keyA, x.keyB, x.distance) < std::tie(y.keyA, y.keyB, y.distance);
    });

    current_.clear();
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        const Touch& deepest = touches_[i];
        // Skips the pair's other points; deepest still refers to the first one.
        while (i + 1 < touches_.size() && touches_[i + 1].keyA == deepest.keyA &&
               touches_[i + 1].keyB == deepest.keyB)
            ++i;
        const bool before = touchedBefore(deepest.keyA, deepest.keyB);
        // The limit applies to new pairs only. At 0.005 apart a new pair is ignored, but a known
        // one goes on, so a contact that wavers does not begin again and again.
        if (!before && deepest.distance > kTouchDistance) continue;
        Collider& a = *deepest.a;
        Collider& b = *deepest.b;
        const bool trigger = a.triggerApplied_ || b.triggerApplied_;
        // Two solid shapes that are not dynamic bodies have no response and report nothing.
        if (!trigger && !isDynamicShape(a) && !isDynamicShape(b)) continue;
        current_.push_back({&a, &b, deepest.keyA, deepest.keyB, deepest.point, trigger, !before});
    }
}

void ContactTracker::deliver() {
    // current_ is not resized while handlers run; forget() only clears entries in place.
    for (std::size_t i = 0; i < current_.size(); ++i) {
        const Pair& pair = current_[i];
        // Asked again before each send, because a handler may disable or destroy either collider,
        // or have it forgotten.
        auto live = [&pair] { return pair.a && pair.b && isLive(*pair.a) && isLive(*pair.b); };
        if (!live()) continue;
        Scene& scene = pair.a->scene();
        if (pair.trigger) {
            if (pair.isNew) {
                if (live()) scene.sendTriggerEnter(pair.a->gameObject(), *pair.b);
                if (live()) scene.sendTriggerEnter(pair.b->gameObject(), *pair.a);
            }
            // Also sent in the step of the enter, right after it.
            if (live()) scene.sendTriggerStay(pair.a->gameObject(), *pair.b);
            if (live()) scene.sendTriggerStay(pair.b->gameObject(), *pair.a);
            continue;
        }
        // A lasting solid contact sends nothing more; it stays listed so that it is not taken for
        // new.
        if (!pair.isNew) continue;
        // For a receiver falling at -5 onto a collider without a body, the relative velocity is 0
        // - (-5) = 5 upwards.
        auto describe = [&pair](Collider& self, Collider& other) {
            return Collision{&other, &other.gameObject(), other.body_, pair.point,
                             stepVelocityOf(other) - stepVelocityOf(self)};
        };
        if (live()) scene.sendCollisionBegin(pair.a->gameObject(), describe(*pair.a, *pair.b));
        if (live()) scene.sendCollisionBegin(pair.b->gameObject(), describe(*pair.b, *pair.a));
    }
    // Swapping keeps both buffers for reuse, and remove_if keeps the order that touchedBefore
    // searches by.
    previous_.swap(current_);
    previous_.erase(
        std::remove_if(previous_.begin(), previous_.end(), [](const Pair& p) { return !p.a || !p.b; }),
        previous_.end());
    current_.clear();
}

void ContactTracker::forget(const Collider& collider) {
    // touches_ can be left alone, as gather refills it before reading it.
    for (auto* list : {&previous_, &current_})
        for (Pair& p : *list)
            if (p.a == &collider || p.b == &collider) p.a = p.b = nullptr;
}

// Pairs still touching after this count as new at the next gather.
void ContactTracker::clear() {
    touches_.clear();
    previous_.clear();
    current_.clear();
}

} // namespace ob
