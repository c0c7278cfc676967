// A firework for the sound tests: a particle system with FireworksSound, a "FireWorkSound" pool of
// sound objects that hand themselves back when their sound is over, and short clips named
// "born0", "born1", ... and "die0", ...
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/FireworksSound.h"
#include "game/pools/ObjectPooler.h"
#include "support/GameWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace ob::game {

struct FireworkOptions {
    int bornClips = 2;
    int dieClips = 2;
    bool pool = true;
    bool audioSource = true;
    int poolSize = 4;
    float clipSeconds = 0.2f;
};

class FireworkRig {
public:
    explicit FireworkRig(test::GameWorld& world, FireworkOptions options = {});

    ParticleSystem& particles() { return *particles_; }
    FireworksSound& sound() { return *sound_; }
    // The sound objects of the pool that are playing now.
    std::vector<GameObject*> activeSounds() const;
    std::size_t poolSize() const;
    // The clip a sound object plays ("" when none).
    static std::string clipOf(const GameObject* soundObject);

private:
    std::vector<std::shared_ptr<AudioClip>> clips_;
    ParticleSystem* particles_ = nullptr;
    FireworksSound* sound_ = nullptr;
    ObjectPooler* pooler_ = nullptr;
};

} // namespace ob::game
