/*
 * Takes hits off a health value and keeps the share left; after death, hits return false until a
 * reset.
 */
#include "game/player/Life.h"

namespace ob::game {

bool Life::takeDamage(float damage) {
    currentHealth_ -= damage;
    healthPercent_ = getPercent();
    if (currentHealth_ <= 0) {
        alive_ = false;
        return false;
    }
    return alive_;
}

void Life::resetLife() {
    alive_ = true;
    currentHealth_ = tuning.maxHealth;
    healthPercent_ = getPercent();
}

} // namespace ob::game
