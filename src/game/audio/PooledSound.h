// On a pooled object that plays one sound: once the sound is over the object deactivates, which
// hands it back to its pool.
#pragma once

#include "engine/core/Component.h"

namespace ob {
class AudioSource;
}

namespace ob::game {

class PooledSound : public Component {
public:
    void onStart() override;
    void onFrame() override;

private:
    AudioSource* audioSource_ = nullptr; // the AudioSource on its object, found at start
};

} // namespace ob::game
