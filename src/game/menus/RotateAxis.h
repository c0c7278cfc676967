// Spins its object about its own z axis, in degrees per second of game time.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class RotateAxis : public Component {
public:
    struct Tuning {
        float speed = 0.2f; // degrees per second of game time; negative turns the other way
    };
    Tuning tuning;

    void onFrame() override;

    void changeSpeed(float newSpeed) { tuning.speed = newSpeed; }
};

} // namespace ob::game
