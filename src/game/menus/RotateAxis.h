// Spins its object about its own z axis, in degrees per second of game time.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class RotateAxis : public Component {
public:
    float speed = 0.2f;

    void onFrame() override;

    void ChangeSpeed(float newSpeed) { speed = newSpeed; }
};

} // namespace ob::game
