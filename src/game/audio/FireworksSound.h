// Sounds for a firework's particles: a birth sound where each particle appears and a death sound
// where it vanishes. The particle system reports neither, so each frame the live particles are
// compared with those seen the frame before, each known by its random seed.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>
#include <vector>

namespace ob {
class AudioClip;
}

namespace ob::game {

class ObjectPooler;

class FireworksSound : public Component {
public:
    // The particles that came and went in one frame. The component keeps one and refills it, so a
    // frame allocates nothing.
    struct ParticleDelta {
        std::vector<Particle> added; // in the order of the live array
        std::vector<Particle> removed; // each as last seen, in ascending order of seed
    };

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        std::vector<AudioClip*> birthSounds; // one drawn for each particle that appears, played where it is
        std::vector<AudioClip*> deathSounds; // one drawn for each particle that ends
    };
    Wiring wiring;

    // The particle system on its object, found at start.
    ParticleSystem* particleSystem() const { return particleSystem_; }

    // Compares the live particles with those tracked and updates the tracked ones. The result is
    // valid until the next call.
    const ParticleDelta& trackParticles(const std::vector<Particle>& liveParticles);
    // Every particle seen alive in the last frame, by seed, in its latest state.
    std::size_t trackedCount() const { return trackedParticles_.size(); }
    const Particle* tracked(std::uint32_t seed) const;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    struct Tracked {
        Particle particle;
        std::uint64_t seenInPass = 0;
    };

    void play(const Particle& particle, const std::vector<AudioClip*>& clips);
    void reserveFor(std::size_t particles);

    // Nodes come from a pool that keeps what it once held, so inserting and erasing every frame
    // reuses memory instead of asking the heap; the order of a map keeps runs repeatable.
    ParticleSystem* particleSystem_ = nullptr;
    ObjectPooler* objectPooler_ = nullptr;
    std::pmr::unsynchronized_pool_resource nodes_;
    std::pmr::map<std::uint32_t, Tracked> trackedParticles_{&nodes_};
    std::vector<Particle> live_;
    ParticleDelta delta_;
    std::uint64_t pass_ = 0;
    bool warnedNoClips_ = false;
    bool warnedNoSource_ = false;
    bool warnedNoPooler_ = false;
    bool warnedNoPool_ = false;
};

} // namespace ob::game
