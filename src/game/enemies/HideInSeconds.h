// Hides its object a fixed time after it was shown.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class HideInSeconds : public Component {
public:
    struct Tuning {
        float duration = 3; // seconds of game time shown, counted only while active; 0 or more
    };
    Tuning tuning;

    void onFrame() override;

private:
    float nextHide_ = 0; // seconds shown so far
};

} // namespace ob::game
