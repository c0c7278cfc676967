// A key and a mode: turns scale degrees into in-tune MIDI notes and builds diatonic chords.
#pragma once

#include <array>

namespace ob::synth {

enum class Mode { Ionian, Dorian, Phrygian, Lydian, Mixolydian, Aeolian, HarmonicMinor };

class Scale {
public:
    Scale(int rootNote, Mode mode);

    int root() const { return root_; }
    // MIDI note of a degree: 0 is the root, 7 the root an octave up, negatives go below.
    int note(int degree) const;
    // The degree whose note is nearest to a MIDI note (the lower one on a tie).
    int degreeNear(int midiNote) const;
    // Whether a degree belongs to the chord built on chordRoot from stacked thirds of `size`
    // notes (3 a triad, 4 a seventh chord).
    static bool isChordTone(int degree, int chordRoot, int size);

private:
    int root_;
    std::array<int, 7> steps_;
};

} // namespace ob::synth
