// An explosion or impact effect: plays one of its sounds at the time scale's pitch and hides
// itself after a while, back in its pool.
#pragma once

#include "engine/core/Component.h"
#include "game/pools/IPooledObject.h"

#include <vector>

namespace ob {
class AudioClip;
class AudioSource;
} // namespace ob

namespace ob::game {

class ExplosionObject : public Component, public IPooledObject {
public:
    AudioSource* audiosource = nullptr;
    std::vector<AudioClip*> clips;
    float TimeToHide = 2;
    float nextHite = 0;

    void onStart() override;
    void onFrame() override;
    void OnObjectSpawn() override;
};

} // namespace ob::game
