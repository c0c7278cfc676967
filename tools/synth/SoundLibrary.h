// Every sound effect of the game by file name, with its display title and how to make it.
#pragma once

#include <string_view>
#include <vector>

namespace ob::synth {

class AudioBuffer;

struct SoundEffect {
    std::string_view name;  // the file stem the game loads
    std::string_view title; // stored in the file
    AudioBuffer (*render)();
};

class SoundLibrary {
public:
    static const std::vector<SoundEffect>& all();
    // nullptr for an unknown name.
    static const SoundEffect* find(std::string_view name);
};

} // namespace ob::synth
