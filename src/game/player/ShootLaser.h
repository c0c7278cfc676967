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
    bool isPressed = false;
    Image* laserArray = nullptr;
    AudioSource* aud = nullptr;
    AudioClip* ReloadLaser = nullptr;

    void onCreate() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void UpdateLaserArray(float percent);
    void PlayReloadLaserSound();
};

} // namespace ob::game
