/*
 * Runs a timed power-up from enable() to finish(). enable() records the kind and length and
 * switches the effect on; onFrame() then adds up game time until the length is exceeded, and
 * finish() clears the run and switches the effect off. Switching off reads type_ again, so it must
 * still hold the kind that was switched on.
 */
#include "game/powerups/PowerUpSlider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/player/PlayerController.h"

namespace ob::game {

namespace {
constexpr float kSlowMotionTimeScale = 0.5f;

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void PowerUpSlider::onStart() {
    audioSource_ = gameObject().getComponent<AudioSource>();
    slider_ = gameObject().getComponent<Slider>();
    playerController_ = PlayerController::Instance;
    if (slider_) slider_->setValue(0);
    setShown(wiring.icon, false);
}

// Elapsed time is reset in finish(), not here: a second 10-second pickup taken 4 seconds in leaves
// 6 to run.
void PowerUpSlider::enable(float seconds, SpecialType kind) {
    if (audioSource_) audioSource_->play();
    type_ = kind;
    duration_ = seconds;
    active_ = true;
    setShown(wiring.icon, true);
    switchPowerUp(true);
    // A run of no length would divide by zero in the countdown: it is over as soon as it starts.
    if (!(duration_ > 0)) finish();
}

void PowerUpSlider::onFrame() {
    if (!active_) return;
    if (audioSource_) audioSource_->pitch = Time::timeScale();
    nextHide_ += Time::deltaTime();
    // At 2.5 of 10 seconds the bar reads 0.75. The last frame can dip just below 0 before finish()
    // writes 0.
    if (slider_) slider_->setValue((duration_ - nextHide_) / duration_);
    if (nextHide_ > duration_) finish();
}

void PowerUpSlider::finish() {
    if (slider_) slider_->setValue(0);
    nextHide_ = 0;
    setShown(wiring.icon, false);
    active_ = false;
    disablePowerUp();
}

void PowerUpSlider::disablePowerUp() {
    switchPowerUp(false);
}

void PowerUpSlider::switchPowerUp(bool on) {
    switch (type_) {
    case SpecialType::SlowMotion:
        Time::setTimeScale(on ? kSlowMotionTimeScale : 1.f);
        break;
    case SpecialType::UnlimitedAmmo:
        if (playerController_) playerController_->setUnlimitedAmmo(on);
        break;
    case SpecialType::UnlimitedEnergy:
        if (playerController_) playerController_->setUnlimitedEnergy(on);
        break;
    case SpecialType::HazardBarrel:
        break;
    }
}

} // namespace ob::game
