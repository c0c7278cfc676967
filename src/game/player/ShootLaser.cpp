/*
 * Tracks whether the laser button is held, as a flag that pointer events set and clear, and shows
 * the energy gauge and plays the recharge sound on request.
 */
#include "game/player/ShootLaser.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace ob::game {

void ShootLaser::onCreate() {
    registerInstance(this);
}

void ShootLaser::onPointerDown(const PointerEvent&) {
    isPressed_ = true;
}
void ShootLaser::onPointerUp(const PointerEvent&) {
    isPressed_ = false;
}

void ShootLaser::updateLaserArray(float percent) {
    // A share, not a percentage: half the energy is 0.5.
    if (wiring.laserArray) wiring.laserArray->fillAmount = percent;
}

void ShootLaser::playReloadLaserSound() {
    if (!wiring.audioSource || !wiring.reloadSound) return;
    wiring.audioSource->clip = wiring.reloadSound;
    wiring.audioSource->play();
}

} // namespace ob::game
