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
    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        GameObject* icon = nullptr; // the plate and icon shown while the power-up runs
    };
    Wiring wiring;

    bool active() const { return active_; }
    // The run's length and the part of it gone, in seconds of game time.
    float duration() const { return duration_; }
    float nextHide() const { return nextHide_; }
    SpecialType type() const { return type_; }
    // The bar and the sound on its object, found at start.
    Slider* slider() const { return slider_; }
    AudioSource* audioSource() const { return audioSource_; }

    void onStart() override;
    void onFrame() override;

    // Starts the power-up, or applies it again while it runs without restarting the countdown.
    void enable(float seconds, SpecialType kind);
    void disablePowerUp();

private:
    void finish();
    void switchPowerUp(bool on);

    bool active_ = false;
    float duration_ = 0;
    float nextHide_ = 0;
    Slider* slider_ = nullptr;
    SpecialType type_ = SpecialType::SlowMotion;
    PlayerController* playerController_ = nullptr;
    AudioSource* audioSource_ = nullptr;
};

} // namespace ob::game
