/*
 * Hurts enemies through the Enemy component found on the touching object itself; colliders without
 * one there are passed over.
 */
#include "game/powerups/NuclearShockWave.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/Enemy.h"

namespace ob::game {

void NuclearShockWave::onTriggerStay(Collider& other) {
    if (Enemy* enemy = other.gameObject().getComponent<Enemy>())
        enemy->takeDamage(damagePerStep, DamageSource::ShockWave);
}

} // namespace ob::game
