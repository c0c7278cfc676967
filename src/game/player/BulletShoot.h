// The fire button: held while a finger (or key) is down on it; shows the magazine gauge.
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

class BulletShoot : public Component, public PointerHandler, public SingleInstance<BulletShoot> {
public:
    bool isPressed = false;
    Image* bulletArray = nullptr;
    AudioSource* aud = nullptr;
    AudioClip* ReloadMagazine = nullptr;
    int fakeBullets = 0;

    void onCreate() override;
    void onFrame() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void UpdateBulletArray(int remainingBullets);
    void StartReloadingAnimation();
    void PlayReloadMagazineSound();

private:
    Routine ReloadAnimation();
};

} // namespace ob::game
