/*
 * Hands out ready-made copies of prefabs by tag, so that most spawns need no new object. onCreate
 * fills one ring of inactive copies per tag. spawnFromPool reuses the copy at the head if it is
 * inactive and moves it to the tail; otherwise it makes another copy, which stays in the ring.
 * Users return a copy simply by deactivating it.
 */
#include "game/pools/ObjectPooler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/pools/PooledObject.h"

namespace ob::game {

void PoolQueue::appendAtTail(GameObject* object) {
    if (items_.empty()) {
        items_.push_back(object);
        return;
    }
    // In ring order the slot just before the head is the tail.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(head_), object);
    // The insert shifted the head up one slot, so the index follows it. With slots A B C and head_
    // 1, adding D gives A D B C and head_ 2: the ring now reads B C A D.
    ++head_;
}

void ObjectPooler::onCreate() {
    registerInstance(this);
    poolsByTag_.clear();
    for (const Pool& pool : wiring.pools) {
        if (!pool.prefab) {
            // The pools listed after a missing template are not built either.
            Log::info("Prefab " + pool.tag + " hasnt been asigned");
            return;
        }
        if (poolsByTag_.count(pool.tag)) {
            Log::warning("Pool tag " + pool.tag + " is listed twice; only its first pool is used.");
            continue;
        }
        PoolQueue queue;
        for (int i = 0; i < pool.size; ++i) {
            GameObject& copy = makeCopy(pool);
            copy.setActive(false);
            queue.appendAtTail(&copy);
        }
        poolsByTag_.emplace(pool.tag, std::move(queue));
    }
}

GameObject& ObjectPooler::makeCopy(const Pool& pool) {
    return scene().instantiate(*pool.prefab);
}

void ObjectPooler::place(GameObject& object, const Vector3& position, const Quaternion& rotation) {
    object.setActive(true);
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    for (const auto& component : object.components())
        if (auto* hook = dynamic_cast<PooledObject*>(component.get())) {
            // Called last, so the hook finds the object active and already at its new position and
            // rotation. Only the first component that has the hook is told.
            hook->onObjectSpawn();
            break;
        }
}

GameObject* ObjectPooler::spawnFromPool(std::string_view tag, const Vector3& position,
                                        const Quaternion& rotation) {
    auto found = poolsByTag_.find(tag);
    if (found == poolsByTag_.end()) {
        Log::warning("Pool with tag " + std::string(tag) + " doesn\u00b4t excist");
        return nullptr;
    }
    PoolQueue& queue = found->second;
    // Only the head is tested, which keeps the cost fixed: an inactive copy further back is not
    // looked for, and the pool grows instead.
    if (!queue.empty() && !queue.head()->activeSelf()) {
        GameObject* object = queue.head();
        queue.rotate();
        place(*object, position, rotation);
        return object;
    }
    // The oldest copy is still in use: grow the pool by one, for good.
    for (const Pool& pool : wiring.pools) {
        if (pool.tag != tag || !pool.prefab) continue;
        GameObject& copy = makeCopy(pool);
        place(copy, position, rotation);
        queue.appendAtTail(&copy);
        return &copy;
    }
    return nullptr;
}

} // namespace ob::game
