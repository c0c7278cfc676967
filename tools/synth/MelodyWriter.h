// Writes lead melodies that a listener can follow: a two-bar idea, an answer, the idea again and
// a close on the key's root, every strong beat on a note of the chord underneath.
#pragma once

#include <cstdint>
#include <vector>

namespace ob::synth {

class Scale;

struct MelodyNote {
    int step = 0; // sixteenth from the start of the phrase
    int steps = 1; // length in sixteenths
    int degree = 0; // scale degree, 0 = the key's root at the lead's centre octave
    float velocity = 1.0f;
};

struct MelodyStyle {
    float density = 0.5f; // 0 long calm notes .. 1 busy sixteenth figures
    int lowest = -3; // range in scale degrees around the centre
    int highest = 7;
    float leapiness = 0.25f; // how often the line jumps instead of stepping
};

class MelodyWriter {
public:
    MelodyWriter(const MelodyStyle& style, std::uint64_t seed);

    // An eight-bar phrase (or as long as `chords` when that is longer); chords holds the root
    // degree of the chord in each bar.
    std::vector<MelodyNote> write(const std::vector<int>& chords) const;

private:
    MelodyStyle style_;
    std::uint64_t seed_;
};

} // namespace ob::synth
