// The timer bar of the unlimited ammunition power-up; pickups of that kind find it through its Instance.
#pragma once

#include "engine/core/SingleInstance.h"
#include "game/powerups/PowerUpSlider.h"

namespace ob::game {

class UnlimitedAmmoSlider : public PowerUpSlider, public SingleInstance<UnlimitedAmmoSlider> {
public:
    void onCreate() override { registerInstance(this); }
};

} // namespace ob::game
