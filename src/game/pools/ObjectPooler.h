// Short-lived scene objects made in advance and handed out in rotation by tag. Objects go back to
// their pool by deactivating themselves; a pool grows by one copy when its oldest copy is busy.
//
// Copies are never destroyed, only switched off between uses, so a plain pointer to one stays
// good as long as its scene (it may meanwhile point at the copy's next use). This, with single
// instances cleared on destroy, is why scene objects keep plain pointers to one another; anything
// removed for good is held in a Handle (engine/core/Handle.h).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "game/pools/Pool.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ob {
class GameObject;
}

namespace ob::game {

// Pool tags of the game, spelled once.
namespace poolTags {
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Explosion = "Explosion";
inline constexpr std::string_view EnemyMuzzle = "EnemyMuzzle";
inline constexpr std::string_view EnemyHit = "EnemyHit";
inline constexpr std::string_view AwakeEnemy = "AwakeEnemy";
inline constexpr std::string_view ImmunityText = "InmunityText";
inline constexpr std::string_view EnemyTeleport = "EnemyTeleport";
inline constexpr std::string_view ShieldExplosion = "ShieldExplosion";
inline constexpr std::string_view ShieldExplosionDamage = "ShieldExplosionDamage";
inline constexpr std::string_view AmmoPowerUp = "AmmoPowerUp";
inline constexpr std::string_view EnergyPowerUp = "EnerygPowerUp";
inline constexpr std::string_view SlowMotionPowerUp = "SlowMotionPowerUp";
inline constexpr std::string_view HazardBarrel = "HazardBarrel";
inline constexpr std::string_view NuclearBomb = "NuclearBomb";
inline constexpr std::string_view PlayerMuzzle = "PlayerMuzzle";
inline constexpr std::string_view PlayerHit = "PlayerHit";
inline constexpr std::string_view FireworkSound = "FireWorkSound";
} // namespace poolTags

// A first-in-first-out ring of the copies of one tag: the head is the copy handed out longest ago.
class PoolQueue {
public:
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    GameObject* head() const { return items_[head_]; }
    // The head copy goes to the tail.
    void rotate() { head_ = (head_ + 1) % items_.size(); }
    // A new copy joins at the tail; the head stays where it is.
    void appendAtTail(GameObject* object);
    // Copies from head to tail.
    GameObject* at(std::size_t indexFromHead) const {
        return items_[(head_ + indexFromHead) % items_.size()];
    }

private:
    std::vector<GameObject*> items_;
    std::size_t head_ = 0;
};

class ObjectPooler : public Component, public SingleInstance<ObjectPooler> {
public:
    using PoolsByTag = std::map<std::string, PoolQueue, std::less<>>;

    // What the scene set-up hands in.
    struct Wiring {
        // Filled in this order at creation; a pool without a template ends the list there.
        std::vector<Pool> pools;
    };
    Wiring wiring;

    void onCreate() override;

    // An active, placed and hooked copy for `tag`, or null (with a warning) for an unknown tag.
    GameObject* spawnFromPool(std::string_view tag, const Vector3& position, const Quaternion& rotation);
    // The copies of every pool built so far, by tag.
    const PoolsByTag& poolsByTag() const { return poolsByTag_; }

private:
    GameObject& makeCopy(const Pool& pool);
    static void place(GameObject& object, const Vector3& position, const Quaternion& rotation);

    PoolsByTag poolsByTag_;
};

} // namespace ob::game
