/*
 * Turns the shield about its x axis each frame and, once disableShield has switched off its
 * collider and renderer, counts the knock-out down and switches both back on.
 */
#include "game/player/Shield.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace ob::game {

namespace {
constexpr float kKnockOutSeconds = 1;
}

void Shield::onCreate() {
    registerInstance(this);
}

void Shield::onFrame() {
    transform().rotate(speed_ * Time::deltaTime(), 0, 0);
    if (!shieldDisabled_) return;
    disableTime_ -= Time::deltaTime();
    if (disableTime_ < 0) {
        shieldDisabled_ = false;
        if (wiring.collider) wiring.collider->setEnabled(true);
        if (wiring.meshRenderer) wiring.meshRenderer->setEnabled(true);
    }
}

void Shield::disableShield() {
    if (wiring.collider) wiring.collider->setEnabled(false);
    if (wiring.meshRenderer) wiring.meshRenderer->setEnabled(false);
    // Set, not added: another hit during a knock-out restarts the full second instead of stacking.
    disableTime_ = kKnockOutSeconds;
    shieldDisabled_ = true;
}

} // namespace ob::game
