/*
 * Scales the turn by frame time, so its speed does not depend on the frame rate.
 */
#include "game/menus/RotateAxis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ob::game {

void RotateAxis::onFrame() {
    transform().rotate({0, 0, tuning.speed * Time::deltaTime()});
}

} // namespace ob::game
