/*
 * Adds up frame time and deactivates the object past the duration, resetting the timer for reuse.
 */
#include "game/enemies/HideInSeconds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ob::game {

void HideInSeconds::onFrame() {
    nextHide += Time::deltaTime();
    if (nextHide > duration) {
        nextHide = 0;
        gameObject().setActive(false);
    }
}

} // namespace ob::game
