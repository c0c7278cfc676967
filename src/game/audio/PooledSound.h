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
    AudioSource* audioSource = nullptr;

    void onStart() override;
    void onFrame() override;
};

} // namespace ob::game
