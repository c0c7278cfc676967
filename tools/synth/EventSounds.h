// Sound effects: Power-ups, lives, enemy events and the interface.
#pragma once

#include "SoundLibrary.h"

#include <vector>

namespace ob::synth {

class EventSounds {
public:
    static void addTo(std::vector<SoundEffect>& list);
};

} // namespace ob::synth
