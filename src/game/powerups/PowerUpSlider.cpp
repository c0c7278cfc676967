/*
 * Runs one timed power-up at a time and shows its remaining time on a slider. Enable stores the
 * type and duration and switches the effect on; onFrame counts up and calls finish when the time
 * is over, which resets the display and switches the same effect off. Slow motion acts on the time
 * scale, while the unlimited kinds go through PlayerController.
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
    aud = gameObject().getComponent<AudioSource>();
    slider = gameObject().getComponent<Slider>();
    playerController = PlayerController::Instance;
    if (slider) slider->setValue(0);
    setShown(icon, false);
}

void PowerUpSlider::Enable(float _duration, SpecialType _type) {
    if (aud) aud->play();
    // Stored before switchPowerUp runs, and needed until finish, since the same field selects what
    // to switch off.
    type = _type;
    duration = _duration;
    active = true;
    setShown(icon, true);
    switchPowerUp(true);
    // A run of no length would divide by zero in the countdown: it is over as soon as it starts.
    if (!(duration > 0)) finish();
}

void PowerUpSlider::onFrame() {
    if (!active) return;
    if (aud) aud->pitch = Time::timeScale();
    nextHide += Time::deltaTime();
    // The bar runs from full to empty: 2.5 seconds into a run of 10 it shows 0.75.
    if (slider) slider->setValue((duration - nextHide) / duration);
    if (nextHide > duration) finish();
}

void PowerUpSlider::finish() {
    if (slider) slider->setValue(0);
    // Enable does not clear the elapsed time, so the next run depends on this reset.
    nextHide = 0;
    setShown(icon, false);
    active = false;
    DisablePowerUp();
}

void PowerUpSlider::DisablePowerUp() { switchPowerUp(false); }

void PowerUpSlider::switchPowerUp(bool on) {
    switch (type) {
    case SpecialType::SlowMotion: Time::setTimeScale(on ? kSlowMotionTimeScale : 1.f); break;
    case SpecialType::UnlimitedAmmo:
        if (playerController) playerController->UnlimitedAmmo(on);
        break;
    case SpecialType::UnlimitedEnergy:
        if (playerController) playerController->UnlimitedEnergy(on);
        break;
    case SpecialType::HazardBarrel: break;
    }
}

} // namespace ob::game
