// The timer bar of the slow motion power-up; pickups of that kind find it through its Instance.
#pragma once

#include "engine/core/SingleInstance.h"
#include "game/powerups/PowerUpSlider.h"

namespace ob::game {

class SlowMotionSlider : public PowerUpSlider, public SingleInstance<SlowMotionSlider> {
public:
    void onCreate() override { registerInstance(this); }
};

} // namespace ob::game
