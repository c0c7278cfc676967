// The laser button: held while a finger (or key) is down on it; shows the energy gauge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/PointerHandler.h"

namespace ob {
class AudioClip;
class AudioSource;
class Image;
} // namespace ob

namespace ob::game {

class ShootLaser : public Component, public PointerHandler, public SingleInstance<ShootLaser> {
public:
    struct Wiring {
        Image* laserArray = nullptr; // the energy gauge, filled by the share of energy left
        AudioSource* audioSource = nullptr; // plays the recharge sound
        AudioClip* reloadSound = nullptr; // the recharge sound
    };
    Wiring wiring;

    void onCreate() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void updateLaserArray(float percent);
    void playReloadLaserSound();
    // Lets go of the button as a lifted finger would: a lost ship stops its beam.
    void release() { isPressed_ = false; }

    bool isPressed() const { return isPressed_; }

private:
    bool isPressed_ = false;
};

} // namespace ob::game
