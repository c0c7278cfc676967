// Everything that makes one music track what it is: tempo, key, harmony, patterns, sounds and
// the order of its sections. The sequencer turns a plan into audio.
#pragma once

#include "DrumKit.h"
#include "Instrument.h"
#include "MelodyWriter.h"
#include "Reverb.h"
#include "Scale.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ob::synth {

// Parts a section can switch on.
enum Layer : unsigned {
    Kick = 1u << 0,
    Snare = 1u << 1, // snare and clap lines
    Hats = 1u << 2, // closed and open hats
    Groove = 1u << 3, // shaker, rim, percussion and ride lines
    Bass = 1u << 4,
    Pad = 1u << 5,
    Arp = 1u << 6,
    Stab = 1u << 7, // short chords on a rhythm
    Lead = 1u << 8,
    Harmony = 1u << 9, // a second voice a third under the lead
    AllDrums = Kick | Snare | Hats | Groove,
};

// One character per sixteenth; a line longer than 16 spans several bars.
// 'x' full hit, 'o' medium, 'g' ghost, '.' rest.
struct DrumPattern {
    std::string kick = {};
    std::string snare = {};
    std::string clap = {};
    std::string closedHat = {};
    std::string openHat = {};
    std::string ride = {};
    std::string rim = {};
    std::string shaker = {};
    std::string perc = {};
};

enum class FillKind { None, SnareRoll, Toms };

struct Section {
    int bars = 8;
    unsigned layers = 0;
    int progression = 0;
    int drums = 0;
    int melody = 0; // index into SongPlan::melodies
    int leadOctave = 0; // the lead an octave up or down here
    float brightnessStart = 1.0f; // filter automation across the section
    float brightnessEnd = 1.0f;
    bool crash = false; // cymbal and boom on the downbeat
    FillKind fill = FillKind::None; // in the last bar
    int riserBars = 0; // a rising noise sweep over the last bars
};

struct Mix {
    float kick = 0.8f;
    float snare = 0.85f;
    float hats = 0.45f;
    float groove = 0.45f;
    float crash = 0.3f;
    float bass = 0.45f;
    float pad = 0.1f;
    float arp = 0.18f;
    float stab = 0.12f;
    float lead = 0.24f;
    float harmony = 0.15f;
    float riser = 0.15f;
};

struct Sends {
    float drums = 0.08f;
    float snare = 0.25f;
    float pad = 0.45f;
    float arp = 0.3f;
    float stab = 0.25f;
    float lead = 0.25f;
    float arpDelay = 0.35f;
    float leadDelay = 0.2f;
    float stabDelay = 0.0f;
};

struct SongPlan {
    std::string title;
    std::uint64_t seed = 1;
    float tempo = 120.0f;
    int root = 57; // MIDI note of the key's root near the lead's centre
    Mode mode = Mode::Aeolian;
    float swing = 0.0f; // delay of every second sixteenth, as a share of a sixteenth

    std::vector<std::vector<int>> progressions; // chord root degrees, each lasting chordBars
    int chordBars = 1;
    bool sevenths = false;

    std::vector<DrumPattern> drums;
    KitSettings kit;

    // Per bar: 'R' root, 'O' octave up, 'L' octave down, '5' fifth, '3' third, '7' seventh,
    // 'A' a step leading into the next chord, '-' hold, '.' rest. Two bars when 32 long.
    std::string bassLine = "R...R...R...R...";
    int bassOctave = -2; // octaves under the key's root
    std::string arpRhythm = "x.x.x.x.x.x.x.x.";
    int arpOctave = 0;
    int arpSpan = 2; // octaves the arpeggio climbs
    bool arpUpDown = true;
    float arpGate = 0.6f; // share of the step a note is held
    std::string stabRhythm = "..x...x...x...x.";
    int padOctave = 0;

    Patch bass;
    Patch pad;
    Patch arp;
    Patch stab;
    Patch lead;
    Patch harmony;
    Mix mix;
    Sends sends;
    std::vector<MelodyStyle> melodies{MelodyStyle{}};
    int leadOctave = 0;

    ReverbSettings reverb;
    float reverbReturn = 0.8f;
    float delayBeats = 0.75f;
    float delayFeedback = 0.35f;
    float delayReturn = 0.5f;
    float sidechain = 0.5f; // how deeply the kick pumps bass, pads and arpeggio
    float airDecibels = 3.0f; // high shelf on the finished mix
    float tailSeconds = 4.0f; // after the last bar: the closing chord rings out

    std::vector<Section> sections;
};

} // namespace ob::synth
