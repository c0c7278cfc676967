// Starting points for the instruments of the tracks; each track adjusts them to its own taste.
#pragma once

#include "Instrument.h"

namespace ob::synth {

class PatchPresets {
public:
    static Patch superSawPad(); // wide, bright, detuned saws
    static Patch warmPad(); // soft strings
    static Patch glassPad(); // airy triangles for calm music
    static Patch subBass(); // round and deep, sits under everything
    static Patch sawBass(); // a filtered saw with a plucked attack
    static Patch reeseBass(); // two detuned saws beating slowly, a growl
    static Patch fmBass(); // percussive, slightly metallic
    static Patch pluck(); // short filtered saws for arpeggios
    static Patch bell(); // inharmonic bell for calm arpeggios
    static Patch electricPiano(); // warm tine-like keys
    static Patch squareLead(); // hollow, nasal
    static Patch sawLead(); // bright and singing
    static Patch softLead(); // flute-like, breathy
    static Patch brassStab(); // short, punchy chords
};

} // namespace ob::synth
