#include "game/powerups/NuclearBomb.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Vibration.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Flashes.h"
#include "engine/render/MeshRenderer.h"
#include "game/panels/ObjectsInformation.h"
#include "game/player/PlayerController.h"
#include "game/powerups/PickupMotion.h"
#include "game/saved/SavedKeys.h"

namespace ob::game {

namespace {
constexpr float kBlastTimeScale = 0.3f;
constexpr float kEasedFrom = 0.5f;
// The blast is felt, longer and stronger than a lost life.
constexpr float kBlastPulseSeconds = 0.35f;

void setPitch(AudioSource* source, float pitch) {
    if (source) source->pitch = pitch;
}
void play(AudioSource* source) {
    if (source) source->play();
}
} // namespace

void NuclearBomb::onCreate() {
    collider_ = gameObject().getComponent<SphereCollider>();
    meshRenderer_ = gameObject().getComponent<MeshRenderer>();
    rotationRates_ = pickupMotion::drawRates();
}

void NuclearBomb::onObjectSpawn() {
    if (collider_) collider_->setEnabled(true);
    if (meshRenderer_) meshRenderer_->setEnabled(true);
    nextHide_ = 0;
    // A bomb taken out of its pool mid-blast left its wave switched on.
    if (wiring.child) wiring.child->setActive(false);
    if (!claimFirstTime(keys::firstBomb)) return;
    if (!objectsInformation_) objectsInformation_ = ObjectsInformation::Instance;
    if (ObjectsInformation* panels = objectsInformation_.get()) panels->showBombInformation();
}

void NuclearBomb::onFrame() {
    if (activateBomb_) {
        detonationFrame();
        return;
    }
    pickupMotion::step(transform(), rotationRates_, Time::deltaTime());
    // Left uncollected it goes back to its pool like any pickup, instead of drifting for ever.
    if (pickupMotion::leftPlayArea(transform())) gameObject().setActive(false);
}

void NuclearBomb::onTriggerEnter(Collider& other) {
    if (activateBomb_ || !other.gameObject().getComponent<PlayerController>()) return;
    if (wiring.child) {
        // The blast lights up half the screen at once: the flash strength of the player's choice.
        if (MeshRenderer* wave = wiring.child->getComponent<MeshRenderer>()) {
            const float strength = Flashes::strength();
            wave->material().setColor(Color(strength, strength, strength, 1));
        }
        wiring.child->setActive(true);
    }
    if (meshRenderer_) meshRenderer_->setEnabled(false);
    if (collider_) collider_->setEnabled(false);
    activateBomb_ = true;
    Time::setTimeScale(kBlastTimeScale);
    play(wiring.blastSound);
    play(wiring.waveSound);
    Vibration::pulse(kBlastPulseSeconds);
}

void NuclearBomb::detonationFrame() {
    setPitch(wiring.blastSound, Time::timeScale());
    setPitch(wiring.waveSound, Time::timeScale());
    nextHide_ += Time::deltaTime();
    // A blast of no length would divide by zero: it is over at its first frame.
    if (!(tuning.realtimeDuration > 0) || nextHide_ > tuning.realtimeDuration) {
        endDetonation();
        gameObject().setActive(false);
        return;
    }
    Time::setTimeScale(kEasedFrom + (1 - kEasedFrom) * nextHide_ / tuning.realtimeDuration);
}

void NuclearBomb::endDetonation() {
    Time::setTimeScale(1);
    activateBomb_ = false;
    if (wiring.child) wiring.child->setActive(false);
}

void NuclearBomb::onDisable() {
    // Switched off mid-blast (a cleared sky, a scene change): the slowed time must not outlive it.
    if (activateBomb_) endDetonation();
}

} // namespace ob::game
