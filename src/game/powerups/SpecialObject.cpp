/*
 * Takes a pickup from its spawn to its collection or its exit from the play area. The type in
 * tuning picks the timer bar at creation, the first-time flag and panel at each spawn, and the
 * effect on touch. Timed kinds hand their effect to the bar, which outlasts the pickup; the barrel
 * poisons the player directly. Either ending deactivates the object, which returns it to its pool.
 */
#include "game/powerups/SpecialObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemySpawner.h"
#include "game/panels/ObjectsInformation.h"
#include "game/player/PlayerController.h"
#include "game/powerups/PickupMotion.h"
#include "game/powerups/SlowMotionSlider.h"
#include "game/powerups/UnlimitedAmmoSlider.h"
#include "game/powerups/UnlimitedEnergySlider.h"
#include "game/saved/SavedKeys.h"

namespace ob::game {

namespace {
constexpr float kPoisonSeconds = 2;
constexpr float kPoisonPerFrame = 0.06f;

// onCreate() keeps the result for the pickup's whole life, so the bar must have registered itself
// by then; with a null bar, collecting only removes the pickup.
PowerUpSlider* barFor(SpecialType type) {
    switch (type) {
    case SpecialType::SlowMotion:
        return SlowMotionSlider::Instance;
    case SpecialType::UnlimitedAmmo:
        return UnlimitedAmmoSlider::Instance;
    case SpecialType::UnlimitedEnergy:
        return UnlimitedEnergySlider::Instance;
    case SpecialType::HazardBarrel:
        break;
    }
    return nullptr;
}

const IntKey& flagFor(SpecialType type) {
    switch (type) {
    case SpecialType::SlowMotion:
        return keys::firstTime;
    case SpecialType::UnlimitedAmmo:
        return keys::firstAmmo;
    case SpecialType::UnlimitedEnergy:
        return keys::firstEnergy;
    case SpecialType::HazardBarrel:
        break;
    }
    // The barrel shares this return with any value outside the enum, since a reference has to come
    // back in every case.
    return keys::firstTimeBarrel;
}

void showPanel(ObjectsInformation& panels, SpecialType type) {
    switch (type) {
    case SpecialType::SlowMotion:
        panels.showSlowMotionInformation();
        break;
    case SpecialType::UnlimitedAmmo:
        panels.showUnlimitedAmmoInformation();
        break;
    case SpecialType::UnlimitedEnergy:
        panels.showUnlimitedEnergyInformation();
        break;
    case SpecialType::HazardBarrel:
        panels.showBarrelInformation();
        break;
    }
}
} // namespace

void SpecialObject::onCreate() {
    rotationRates_ = pickupMotion::drawRates();
    slider_ = barFor(tuning.type);
}

void SpecialObject::onStart() {
    playerController_ = PlayerController::Instance;
    enemySpawner_ = EnemySpawner::Instance;
}

void SpecialObject::onObjectSpawn() {
    // The flag is claimed at the spawn, collected or not; with every panel seen there is no set.
    if (!claimFirstTime(flagFor(tuning.type))) return;
    // Looked up again whenever the handle is empty, so a pooled copy can find a panel set that was
    // not there at an earlier spawn.
    if (!objectsInformation_) objectsInformation_ = ObjectsInformation::Instance;
    if (ObjectsInformation* panels = objectsInformation_.get()) showPanel(*panels, tuning.type);
}

void SpecialObject::onFrame() {
    pickupMotion::step(transform(), rotationRates_, Time::deltaTime());
    if (pickupMotion::leftPlayArea(transform())) gameObject().setActive(false);
}

void SpecialObject::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (tuning.type == SpecialType::HazardBarrel) {
        // The multiplier is 1.5 on Easy, 1.2 on Hard and 1 on Legendary: easier games poison less.
        const float m = enemySpawner_ ? enemySpawner_->delayMultiplier() : 1.f;
        // Both length and strength are divided: at a multiplier of 1.5, 2 seconds become about
        // 1.33 and 0.06 becomes 0.04.
        if (playerController_) playerController_->poisonDamage(kPoisonSeconds / m, kPoisonPerFrame / m);
    } else if (slider_) {
        slider_->enable(powerUpDuration, tuning.type);
    }
    gameObject().setActive(false);
}

} // namespace ob::game
