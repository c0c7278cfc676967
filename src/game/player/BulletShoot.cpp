/*
 * Keeps the pressed state that PlayerController polls each frame and draws the magazine gauge. The
 * reload animation refills the gauge from its own counter, fakeBullets, so the real bullet count
 * stays with PlayerController.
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
    aud = gameObject().getComponent<AudioSource>();
}

void BulletShoot::onFrame() {
    if (aud) aud->pitch = Time::timeScale();
}

void BulletShoot::onPointerDown(const PointerEvent&) { isPressed = true; }
void BulletShoot::onPointerUp(const PointerEvent&) { isPressed = false; }

void BulletShoot::UpdateBulletArray(int remainingBullets) {
    if (bulletArray)
        bulletArray->fillAmount = static_cast<float>(remainingBullets) / static_cast<float>(PlayerController::totalBullets);
}

void BulletShoot::StartReloadingAnimation() { startRoutine("ReloadAnimation", ReloadAnimation()); }

void BulletShoot::PlayReloadMagazineSound() {
    if (!aud || !ReloadMagazine) return;
    aud->clip = ReloadMagazine;
    aud->play();
}

// One call is one step: it adds a bullet to the gauge, waits and starts the next step under the
// same name. Fifteen steps take about a second.
Routine BulletShoot::ReloadAnimation() {
    fakeBullets += 1;
    UpdateBulletArray(fakeBullets);
    co_await WaitSeconds{kRefillStepSeconds};
    if (fakeBullets < PlayerController::totalBullets) {
        startRoutine("ReloadAnimation", ReloadAnimation());
    } else {
        // Back to zero, so that the next reload fills the gauge from empty.
        fakeBullets = 0;
        stopRoutines("ReloadAnimation");
    }
}

} // namespace ob::game
