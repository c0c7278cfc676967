// A power-up's timer bar: it switches its power-up on, shows its icon, plays its sound and counts
// down from full over the power-up's duration, then switches it off again.
#pragma once

#include "engine/core/Component.h"
#include "game/powerups/SpecialType.h"

namespace ob {
class AudioSource;
class GameObject;
class Slider;
} // namespace ob

namespace ob::game {

class PlayerController;

class PowerUpSlider : public Component {
public:
    bool active = false;
    float duration = 0;
    float nextHide = 0;
    Slider* slider = nullptr;
    GameObject* icon = nullptr;
    SpecialType type = SpecialType::SlowMotion;
    PlayerController* playerController = nullptr;
    AudioSource* aud = nullptr;

    void onStart() override;
    void onFrame() override;

    // Starts the power-up, or applies it again while it runs without restarting the countdown.
    void Enable(float _duration, SpecialType _type);
    void DisablePowerUp();

private:
    void finish();
    void switchPowerUp(bool on);
};

} // namespace ob::game
