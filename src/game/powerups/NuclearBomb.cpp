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
    col = gameObject().getComponent<SphereCollider>();
    rend = gameObject().getComponent<MeshRenderer>();
    xRot = pickupMotion::drawRate();
    yRot = pickupMotion::drawRate();
    zRot = pickupMotion::drawRate();
}

void NuclearBomb::OnObjectSpawn() {
    if (col) col->setEnabled(true);
    if (rend) rend->setEnabled(true);
    nextHide = 0;
    // A bomb taken out of its pool mid-blast left its wave switched on.
    if (child) child->setActive(false);
    if (!claimFirstTime(keys::firstBomb)) return;
    if (!objectsInformation) objectsInformation = ObjectsInformation::Instance;
    if (ObjectsInformation* panels = objectsInformation.get()) panels->ShowBombInformation();
}

void NuclearBomb::onFrame() {
    if (activateBomb) {
        detonationFrame();
        return;
    }
    pickupMotion::step(transform(), xRot, yRot, zRot, Time::deltaTime());
    // Left uncollected it goes back to its pool like any pickup, instead of drifting for ever.
    if (pickupMotion::leftPlayArea(transform())) gameObject().setActive(false);
}

void NuclearBomb::onTriggerEnter(Collider& other) {
    if (activateBomb || !other.gameObject().getComponent<PlayerController>()) return;
    if (child) {
        // The blast lights up half the screen at once: the flash strength of the player's choice.
        if (MeshRenderer* wave = child->getComponent<MeshRenderer>()) {
            const float strength = Flashes::strength();
            wave->material().setColor(Color(strength, strength, strength, 1));
        }
        child->setActive(true);
    }
    if (rend) rend->setEnabled(false);
    if (col) col->setEnabled(false);
    activateBomb = true;
    Time::setTimeScale(kBlastTimeScale);
    play(aud1);
    play(aud2);
    Vibration::pulse(kBlastPulseSeconds);
}

void NuclearBomb::detonationFrame() {
    setPitch(aud1, Time::timeScale());
    setPitch(aud2, Time::timeScale());
    nextHide += Time::deltaTime();
    // A blast of no length would divide by zero: it is over at its first frame.
    if (!(realtimeDuration > 0) || nextHide > realtimeDuration) {
        endDetonation();
        gameObject().setActive(false);
        return;
    }
    Time::setTimeScale(kEasedFrom + (1 - kEasedFrom) * nextHide / realtimeDuration);
}

void NuclearBomb::endDetonation() {
    Time::setTimeScale(1);
    activateBomb = false;
    if (child) child->setActive(false);
}

void NuclearBomb::onDisable() {
    // Switched off mid-blast (a cleared sky, a scene change): the slowed time must not outlive it.
    if (activateBomb) endDetonation();
}

} // namespace ob::game
