/*
 * Holds a pressed flag from pointer down to pointer up for other code to read, and drives the
 * gauge image and the reload sound.
 */
#include "game/player/ShootLaser.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace ob::game {

void ShootLaser::onCreate() { registerInstance(this); }

void ShootLaser::onPointerDown(const PointerEvent&) { isPressed = true; }
void ShootLaser::onPointerUp(const PointerEvent&) { isPressed = false; }

void ShootLaser::UpdateLaserArray(float percent) {
    // Passed on unscaled, so the caller supplies the fill value itself.
    if (laserArray) laserArray->fillAmount = percent;
}

void ShootLaser::PlayReloadLaserSound() {
    if (!aud || !ReloadLaser) return;
    aud->clip = ReloadLaser;
    aud->play();
}

} // namespace ob::game
