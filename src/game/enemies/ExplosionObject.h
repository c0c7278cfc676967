// An explosion or impact effect: plays one of its sounds at the time scale's pitch and hides
// itself after a while, back in its pool.
#pragma once

#include "engine/core/Component.h"
#include "game/pools/PooledObject.h"

#include <vector>

namespace ob {
class AudioClip;
class AudioSource;
} // namespace ob

namespace ob::game {

class ExplosionObject : public Component, public PooledObject {
public:
    struct Tuning {
        float hideAfter = 2; // seconds of game time shown, 0 or more
    };
    struct Wiring {
        std::vector<AudioClip*> clips; // one is drawn for each showing; none keeps the source's own
    };
    Tuning tuning;
    Wiring wiring;

    void onStart() override;
    void onFrame() override;
    void onObjectSpawn() override;

private:
    AudioSource* audioSource_ = nullptr;
    float shownFor_ = 0; // seconds
};

} // namespace ob::game
