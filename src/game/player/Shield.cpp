/*
 * Spins the shield and, once DisableShield has switched off its collider and renderer, counts down
 * in onFrame and switches both back on.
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

void Shield::onCreate() { registerInstance(this); }

void Shield::onFrame() {
    transform().rotate(speed * Time::deltaTime(), 0, 0);
    if (!shieldDisabled) return;
    disableTime -= Time::deltaTime();
    if (disableTime < 0) {
        shieldDisabled = false;
        if (col) col->setEnabled(true);
        if (rend) rend->setEnabled(true);
    }
}

void Shield::DisableShield() {
    if (col) col->setEnabled(false);
    if (rend) rend->setEnabled(false);
    // Set, not added to, so another knock-out during the countdown restarts the full second.
    disableTime = kKnockOutSeconds;
    shieldDisabled = true;
}

} // namespace ob::game
