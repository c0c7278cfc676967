// Sound effects: Explosions, the bomb and fireworks.
#pragma once

#include "SoundLibrary.h"

#include <vector>

namespace ob::synth {

class ExplosionSounds {
public:
    static void addTo(std::vector<SoundEffect>& list);
};

} // namespace ob::synth
