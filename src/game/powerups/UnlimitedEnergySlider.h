// The timer bar of the unlimited laser energy power-up; pickups of that kind find it through its Instance.
#pragma once

#include "engine/core/SingleInstance.h"
#include "game/powerups/PowerUpSlider.h"

namespace ob::game {

class UnlimitedEnergySlider : public PowerUpSlider, public SingleInstance<UnlimitedEnergySlider> {
public:
    void onCreate() override { registerInstance(this); }
};

} // namespace ob::game
