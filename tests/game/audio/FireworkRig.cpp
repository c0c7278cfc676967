/*
 * Builds a small firework scene inside a test world and reports what its sound pool is doing. The
 * constructor registers the sound object's template, sets up the pooler, the particle system and
 * its sound component in one load callback, and keeps raw pointers to those components. The
 * queries look the pool up by tag at each call, so they show its state at that moment and stay
 * usable when it was left out.
 */
#include "FireworkRig.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/audio/PooledSound.h"

#include <string>

namespace ob::game {

FireworkRig::FireworkRig(test::GameWorld& world, FireworkOptions options) {
    auto makeClips = [&](const char* name, int count, std::vector<AudioClip*>& into) {
        // clips_ shares ownership while the wiring lists get raw pointers, so the rig has to
        // outlive the playing of its clips.
        for (int i = 0; i < count; ++i) {
            // Zero samples, mono at 8000 Hz: a clipSeconds of 0.2 gives 1600 of them.
            clips_.push_back(AudioClip::fromSamples(
                name + std::to_string(i),
                std::vector<std::int16_t>(static_cast<std::size_t>(options.clipSeconds * 8000), 0), 1, 8000));
            into.push_back(clips_.back().get());
        }
    };
    world.load([&](Scene& s) {
        const Template& soundObject = s.addTemplate("FireWorkSound", [options](Scene& sc) -> GameObject& {
            GameObject& o = sc.createObject("FireWorkSound");
            if (options.audioSource) o.addComponent<AudioSource>().spatialBlend = 1;
            o.addComponent<PooledSound>();
            return o;
        });
        pooler_ = &s.createObject("Pools").addComponent<ObjectPooler>();
        if (options.pool) pooler_->wiring.pools.push_back({"FireWorkSound", &soundObject, options.poolSize});
        GameObject& show = s.createObject("Firework");
        particles_ = &show.addComponent<ParticleSystem>();
        ParticleSystem::Settings& settings = particles_->settings;
        // Nothing is emitted until a test calls emit() or raises the rate.
        settings.rateOverTime = 0;
        settings.playOnEnable = false;
        // With no speed and ten seconds to live, particles stay where they appeared and outlast a
        // short test.
        settings.speedMin = settings.speedMax = 0;
        settings.lifetimeMin = settings.lifetimeMax = 10;
        settings.radius = 3;
        sound_ = &show.addComponent<FireworksSound>();
        makeClips("born", options.bornClips, sound_->wiring.birthSounds);
        makeClips("die", options.dieClips, sound_->wiring.deathSounds);
    });
}

std::vector<GameObject*> FireworkRig::activeSounds() const {
    std::vector<GameObject*> active;
    auto found = pooler_->poolsByTag().find("FireWorkSound");
    if (found == pooler_->poolsByTag().end()) return active;
    for (std::size_t i = 0; i < found->second.size(); ++i)
        if (GameObject* o = found->second.at(i); o->activeSelf()) active.push_back(o);
    return active;
}

std::string FireworkRig::clipOf(const GameObject* soundObject) {
    const auto* source = soundObject ? soundObject->getComponent<AudioSource>() : nullptr;
    return source && source->clip ? source->clip->name() : std::string();
}

std::size_t FireworkRig::poolSize() const {
    auto found = pooler_->poolsByTag().find("FireWorkSound");
    return found == pooler_->poolsByTag().end() ? 0 : found->second.size();
}

} // namespace ob::game
