#include "game/player/Laser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/Enemy.h"

namespace ob::game {

void Laser::onEnable() {
    // The beam hums while it is on, and its charge sound marks the moment it lights.
    if (wiring.laser) wiring.laser->play();
    // An empty laser held down relights for single frames a moment apart: only a beam that has
    // been out for a while sounds its charge again.
    if (wiring.loader && Time::preciseTime() - lastOff_ > kRelightWithoutCharge) wiring.loader->play();
}

void Laser::onDisable() {
    lastOff_ = Time::preciseTime();
}

void Laser::onFrame() {
    if (wiring.laser) wiring.laser->pitch = Time::timeScale();
    if (wiring.loader) wiring.loader->pitch = Time::timeScale();
}

void Laser::onTriggerStay(Collider& other) {
    if (Enemy* enemy = other.gameObject().getComponent<Enemy>())
        enemy->takeDamage(damagePerStep, DamageSource::Laser);
}

} // namespace ob::game
