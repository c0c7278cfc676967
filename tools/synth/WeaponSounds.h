// Sound effects: Shots, impacts, the laser, the reload and the shield.
#pragma once

#include "SoundLibrary.h"

#include <vector>

namespace ob::synth {

class WeaponSounds {
public:
    static void addTo(std::vector<SoundEffect>& list);
};

} // namespace ob::synth
