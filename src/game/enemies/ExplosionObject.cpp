/*
 * Plays a random clip when the pool hands the object out, follows the time scale with its pitch,
 * and parks and deactivates itself once its time is up.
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

void ExplosionObject::onStart() { audiosource = gameObject().getComponent<AudioSource>(); }

void ExplosionObject::OnObjectSpawn() {
    // The hook can run before the start hook of a fresh copy.
    if (!audiosource) audiosource = gameObject().getComponent<AudioSource>();
    if (!audiosource) return;
    // Relies on the integer range leaving out its upper end.
    if (!clips.empty()) audiosource->clip = clips[static_cast<std::size_t>(Random::range(0, static_cast<int>(clips.size())))];
    audiosource->play();
}

void ExplosionObject::onFrame() {
    if (audiosource) audiosource->pitch = Time::timeScale();
    nextHite += Time::deltaTime();
    if (nextHite > TimeToHide) {
        // Cleared so that the next use gets its full time.
        nextHite = 0;
        transform().setPosition(kParking);
        gameObject().setActive(false);
    }
}

} // namespace ob::game
