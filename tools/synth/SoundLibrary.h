// Every sound effect of the game by file name, with its display title and how to make it.
#pragma once

#include <string_view>
#include <vector>

namespace ob::synth {

class AudioBuffer;

// Sounds of one category are mastered to one loudness, so that they hold their own beside each
// other however sharp or long each one is.
enum class SoundCategory { Weapon, Impact, Event, Interface, Firework };

struct SoundEffect {
    std::string_view name; // the file stem the game loads
    std::string_view title; // stored in the file
    AudioBuffer (*render)(); // the sound before mastering
    SoundCategory category;
};

class SoundLibrary {
public:
    static const std::vector<SoundEffect>& all();
    // nullptr for an unknown name.
    static const SoundEffect* find(std::string_view name);
    // The sound as it is written: rendered, then mastered to its category's loudness.
    static AudioBuffer renderMastered(const SoundEffect& effect);
};

} // namespace ob::synth
