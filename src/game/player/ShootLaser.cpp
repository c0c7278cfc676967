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

void ShootLaser::UpdateLaserArray(float percent) {
    if (wiring.laserArray) wiring.laserArray->fillAmount = percent;
}

void ShootLaser::PlayReloadLaserSound() {
    if (!wiring.aud || !wiring.ReloadLaser) return;
    wiring.aud->clip = wiring.ReloadLaser;
    wiring.aud->play();
}

} // namespace ob::game
