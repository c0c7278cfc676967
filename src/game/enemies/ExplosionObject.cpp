/*
 * Plays a randomly drawn clip when the object is spawned, then counts game time each frame until
 * the effect moves itself to the parking spot and goes inactive.
 */
#include "game/enemies/ExplosionObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace ob::game {

namespace {
const Vector3 kParking{-60, 0, 0};
}

void ExplosionObject::onStart() {
    audioSource_ = gameObject().getComponent<AudioSource>();
}

void ExplosionObject::onObjectSpawn() {
    // The hook can run before the start hook of a fresh copy.
    if (!audioSource_) audioSource_ = gameObject().getComponent<AudioSource>();
    if (!audioSource_) return;
    if (!wiring.clips.empty())
        audioSource_->clip =
            wiring.clips[static_cast<std::size_t>(Random::range(0, static_cast<int>(wiring.clips.size())))];
    audioSource_->play();
}

void ExplosionObject::onFrame() {
    // Set every frame, so the sound slows down and speeds up with the game.
    if (audioSource_) audioSource_->pitch = Time::timeScale();
    shownFor_ += Time::deltaTime();
    if (shownFor_ > tuning.hideAfter) {
        // The same copy can be shown again, and a leftover count would cut that showing short.
        shownFor_ = 0;
        transform().setPosition(kParking);
        gameObject().setActive(false);
    }
}

} // namespace ob::game
