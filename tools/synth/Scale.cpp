// A key and a mode.
#include "Scale.h"

#include <cstdlib>

namespace ob::synth {

namespace {

// Turns scale degrees into MIDI notes and back. A degree splits into an octave and one of seven
// steps by floor division and positive modulo, so degrees below the root work too: with root 57 in
// Aeolian, degree -1 is 57 - 12 + 10 = 55. The reverse search in degreeNear leans on note() rising
// with the degree.
int floorDivide(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int positiveModulo(int a, int b) {
    return ((a % b) + b) % b;
}

} // namespace

Scale::Scale(int rootNote, Mode mode) : root_(rootNote), steps_{} {
    switch (mode) {
    case Mode::Ionian:
        steps_ = {0, 2, 4, 5, 7, 9, 11};
        break;
    case Mode::Dorian:
        steps_ = {0, 2, 3, 5, 7, 9, 10};
        break;
    case Mode::Phrygian:
        steps_ = {0, 1, 3, 5, 7, 8, 10};
        break;
    case Mode::Lydian:
        steps_ = {0, 2, 4, 6, 7, 9, 11};
        break;
    case Mode::Mixolydian:
        steps_ = {0, 2, 4, 5, 7, 9, 10};
        break;
    case Mode::Aeolian:
        steps_ = {0, 2, 3, 5, 7, 8, 10};
        break;
    case Mode::HarmonicMinor:
        steps_ = {0, 2, 3, 5, 7, 8, 11};
        break;
    }
}

int Scale::note(int degree) const {
    const int octave = floorDivide(degree, 7);
    return root_ + 12 * octave + steps_[static_cast<std::size_t>(positiveModulo(degree, 7))];
}

int Scale::degreeNear(int midiNote) const {
    // Starts at the root at or below the note; the loops then walk to its neighbours.
    int degree = floorDivide(midiNote - root_, 12) * 7;
    while (note(degree + 1) <= midiNote)
        ++degree;
    while (note(degree) > midiNote)
        --degree;
    // note(degree) <= midiNote < note(degree + 1): take the closer of the two.
    return std::abs(note(degree + 1) - midiNote) < std::abs(midiNote - note(degree)) ? degree + 1 : degree;
}

bool Scale::isChordTone(int degree, int chordRoot, int size) {
    // With chordRoot 5, degree 0 gives 2, the third.
    const int interval = positiveModulo(degree - chordRoot, 7);
    return interval % 2 == 0 && interval / 2 < size;
}

} // namespace ob::synth
