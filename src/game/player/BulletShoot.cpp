/*
 * Tracks whether the button is held and draws the magazine gauge. The reload animation moves just
 * the gauge, counting its own fakeBullets_; the real count comes in through updateBulletArray.
 */
#include "game/player/BulletShoot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerController.h"

namespace ob::game {

namespace {
constexpr float kRefillStepSeconds = 1.f / 15.f;
}

void BulletShoot::onCreate() {
    registerInstance(this);
    audioSource_ = gameObject().getComponent<AudioSource>();
}

void BulletShoot::onFrame() {
    if (audioSource_) audioSource_->pitch = Time::timeScale();
}

void BulletShoot::onPointerDown(const PointerEvent&) {
    isPressed_ = true;
}
void BulletShoot::onPointerUp(const PointerEvent&) {
    isPressed_ = false;
}

// The casts keep this from being a whole-number division, which would give 0 for a part-full
// magazine.
void BulletShoot::updateBulletArray(int remainingBullets) {
    if (wiring.bulletArray)
        wiring.bulletArray->fillAmount =
            static_cast<float>(remainingBullets) / static_cast<float>(PlayerController::totalBullets);
}

void BulletShoot::startReloadingAnimation() {
    startRoutine("ReloadAnimation", reloadAnimation());
}

void BulletShoot::playReloadMagazineSound() {
    if (!audioSource_ || !wiring.reloadSound) return;
    audioSource_->clip = wiring.reloadSound;
    audioSource_->play();
}

// Each run adds one bullet to the gauge, waits a fifteenth of a second and starts the next, until
// the count reaches totalBullets; it then returns to 0 for the next reload.
Routine BulletShoot::reloadAnimation() {
    fakeBullets_ += 1;
    updateBulletArray(fakeBullets_);
    co_await WaitSeconds{kRefillStepSeconds};
    if (fakeBullets_ < PlayerController::totalBullets) {
        startRoutine("ReloadAnimation", reloadAnimation());
    } else {
        fakeBullets_ = 0;
        stopRoutines("ReloadAnimation");
    }
}

} // namespace ob::game
