/*
 * Turns the difference between two frames' particles into pooled one-shot sounds. Each frame
 * onFrame() copies the live particles into a reused buffer, trackParticles() matches them by seed
 * against the map kept from earlier frames, and play() starts a randomly drawn clip at the place
 * of each arrival or departure. onStart() must have found the particle system first, as onFrame()
 * does nothing without it.
 */
#include "game/audio/FireworksSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/pools/ObjectPooler.h"

namespace ob::game {

void FireworksSound::onCreate() {
    trackedParticles_.clear();
}

void FireworksSound::onStart() {
    particleSystem_ = gameObject().getComponent<ParticleSystem>();
    objectPooler_ = ObjectPooler::Instance;
    if (particleSystem_) reserveFor(static_cast<std::size_t>(particleSystem_->settings.maxParticles));
}

void FireworksSound::reserveFor(std::size_t particles) {
    live_.reserve(particles);
    delta_.added.reserve(particles);
    delta_.removed.reserve(particles);
}

const Particle* FireworksSound::tracked(std::uint32_t seed) const {
    const auto found = trackedParticles_.find(seed);
    return found == trackedParticles_.end() ? nullptr : &found->second.particle;
}

const FireworksSound::ParticleDelta&
FireworksSound::trackParticles(const std::vector<Particle>& liveParticles) {
    delta_.added.clear();
    delta_.removed.clear();
    // Entries stamped with an older pass number than this were not met in the current call.
    ++pass_;
    for (const Particle& p : liveParticles) {
        // One look-up per particle: a second particle with the same seed finds the first one's
        // entry and gives it its state.
        auto [entry, isNew] = trackedParticles_.try_emplace(p.randomSeed, Tracked{p, pass_});
        if (isNew) {
            delta_.added.push_back(p);
        } else {
            // With two live particles of seed 7, the first is added and the second only overwrites
            // its state, so the pair counts as one birth.
            entry->second.particle = p;
            entry->second.seenInPass = pass_;
        }
    }
    // If seeds 3 and 5 were seen in pass 8 and only 5 in pass 9, seed 3 still carries 8 and is
    // removed. erase() returns the next entry, so the loop advances itself only when it keeps one.
    for (auto entry = trackedParticles_.begin(); entry != trackedParticles_.end();) {
        if (entry->second.seenInPass == pass_) {
            ++entry;
            continue;
        }
        delta_.removed.push_back(entry->second.particle);
        entry = trackedParticles_.erase(entry);
    }
    return delta_;
}

void FireworksSound::onFrame() {
    if (!particleSystem_) return;
    const auto count = static_cast<std::size_t>(particleSystem_->particleCount());
    if (count > live_.capacity()) reserveFor(count);
    // The buffer needs its full size before the copy writes into it; the second resize trims it to
    // the number really copied.
    live_.resize(count);
    live_.resize(
        static_cast<std::size_t>(particleSystem_->getParticles(live_.data(), static_cast<int>(count))));
    const ParticleDelta& delta = trackParticles(live_);
    for (const Particle& p : delta.added)
        play(p, wiring.birthSounds);
    for (const Particle& p : delta.removed)
        play(p, wiring.deathSounds);
}

void FireworksSound::play(const Particle& particle, const std::vector<AudioClip*>& clips) {
    // Each fault is told once: a firework has hundreds of particles.
    auto warnOnce = [this](bool& warned, const std::string& text) {
        if (!warned) Log::warning("FireWorksSound on " + gameObject().name() + ": " + text);
        warned = true;
    };
    // Both lists share this flag, so an empty birth list and an empty death list give one warning
    // between them.
    if (clips.empty()) return warnOnce(warnedNoClips_, "a list of clips is empty; those sounds are skipped");
    if (!objectPooler_)
        return warnOnce(warnedNoPooler_, "no ObjectPooler in the scene; the sounds are skipped");
    if (!objectPooler_->poolsByTag().contains(poolTags::FireworkSound))
        return warnOnce(warnedNoPool_, "no \"FireWorkSound\" pool; the sounds are skipped");
    GameObject* object =
        objectPooler_->spawnFromPool(poolTags::FireworkSound, particle.position, math::identity());
    if (!object) return;
    auto* source = object->getComponent<AudioSource>();
    if (!source) {
        // The object has already been taken from the pool, so it is switched off rather than left
        // active without a sound.
        object->setActive(false);
        return warnOnce(warnedNoSource_,
                        "the \"FireWorkSound\" pool's objects have no AudioSource; the sounds are skipped");
    }
    source->clip = clips[static_cast<std::size_t>(Random::range(0, static_cast<int>(clips.size())))];
    source->play();
}

} // namespace ob::game
