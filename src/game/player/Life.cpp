/*
 * Counts health down and keeps an alive flag; from the fatal hit on, takeDamage returns false
 * until ResetLife.
 */
#include "game/player/Life.h"

namespace ob::game {

float Life::getPercent() {
    healthPercent = currentHealth / maxHealth;
    return healthPercent;
}

bool Life::takeDamage(float damage) {
    currentHealth -= damage;
    if (currentHealth <= 0) {
        alive = false;
        return false;
    }
    return alive;
}

void Life::ResetLife() {
    alive = true;
    currentHealth = maxHealth;
}

} // namespace ob::game
