/*
 * Counts frame time past the duration, then clears the count and deactivates its object.
 */
#include "game/enemies/HideInSeconds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ob::game {

void HideInSeconds::onFrame() {
    nextHide_ += Time::deltaTime();
    if (nextHide_ > tuning.duration) {
        nextHide_ = 0;
        gameObject().setActive(false);
    }
}

} // namespace ob::game
