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
    struct Wiring {
        Image* bulletArray = nullptr; // the magazine gauge, filled by the share of bullets left
        AudioClip* reloadSound = nullptr; // played on the button's own source as a reload starts
    };
    Wiring wiring;

    void onCreate() override;
    void onFrame() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void updateBulletArray(int remainingBullets);
    void startReloadingAnimation();
    void playReloadMagazineSound();
    // Lets go of the button as a lifted finger would: a lost ship stops firing.
    void release() { isPressed_ = false; }

    bool isPressed() const { return isPressed_; }
    // The bullets the reload animation has counted back into the gauge so far.
    int fakeBullets() const { return fakeBullets_; }

private:
    Routine reloadAnimation();

    AudioSource* audioSource_ = nullptr;
    bool isPressed_ = false;
    int fakeBullets_ = 0;
};

} // namespace ob::game
