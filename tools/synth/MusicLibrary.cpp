// The eight music tracks. Each differs in tempo, key, mode, groove, sounds and the order of its
// sections; the melodies are written by MelodyWriter from each track's own seed.
#include "MusicLibrary.h"

#include "PatchPresets.h"

namespace ob::synth {

namespace {

// Shorthand for the section masks. Layers are bit flags joined with |, so a section can take the
// whole drum group through this or name single parts such as Kick and Hats.
constexpr unsigned Drums = Layer::AllDrums;

} // namespace

// Builds the requested plan afresh on each call. Index 7 has no case of its own: it and any other
// value outside 0..6, negatives included, reach the default and give lastLight(), so a ninth track
// needs a case above it.
SongPlan MusicLibrary::track(int index) {
    switch (index) {
    case 0:
        return slowBloom();
    case 1:
        return solarDrift();
    case 2:
        return ionRain();
    case 3:
        return cometChase();
    case 4:
        return seedRunner();
    case 5:
        return nebulaHeart();
    case 6:
        return starfallRun();
    default:
        return lastLight();
    }
}

// The menu: slow, wide and calm; it starts and ends on a soft pad so it repeats seamlessly.
SongPlan MusicLibrary::slowBloom() {
    // Starts from SongPlan's defaults, as the other tracks do; whatever is not assigned below
    // keeps its default.
    SongPlan s;
    s.title = "Slow Bloom";
    // Seeds step by 101 per track, from 100 here to 807 for the last, so no two tracks share one.
    // Changing a seed rewrites the track's tunes even when the melody styles stay the same.
    s.seed = 100;
    s.tempo = 76.0f;
    s.root = 62;
    s.mode = Mode::Lydian;
    // Chord roots are scale degrees counted from 0, so {0, 1, 5, 4} is I, II, vi, V in Lydian. A
    // section picks its row by the `progression` index.
    s.progressions = {{0, 1, 5, 4}, {5, 4, 1, 0}};
    // Four chords of two bars make an eight-bar pass, the length of each section after the intro.
    s.chordBars = 2;
    s.sevenths = true;
    // The outer braces are the list, the inner ones its single pattern. Another pattern needs its
    // own inner braces.
    s.drums = {{
        .kick = "x.........x.....",
        .rim = "........g.......",
        .shaker = "..g...g...g...g.",
    }};
    s.kit.kickDecay = 0.35f;
    s.kit.kickClick = 0.1f;
    s.kit.kickDrive = 0.0f;
    // Thirty-two characters, two bars of sixteenths: an entry at the start of each bar and one at
    // step 28 that leads back to the top.
    s.bassLine = "R---------------R-----------5---";
    s.bassOctave = -2;
    s.bass = PatchPresets::subBass();
    // Changes to a patch must come after the preset is assigned; the other way round, the preset
    // would overwrite them.
    s.bass.amp = {0.08f, 1.0f, 0.9f, 0.4f};
    s.pad = PatchPresets::glassPad();
    s.padOctave = 0;
    s.arp = PatchPresets::bell();
    s.arpRhythm = "x...x...x...x.x.";
    s.arpOctave = 1;
    s.arpSpan = 2;
    s.lead = PatchPresets::softLead();
    s.harmony = PatchPresets::softLead();
    s.harmony.noiseLevel = 0.0f;
    // Sections choose a style by the `melody` index. The second sits higher, 0 to 9 against -2 to
    // 7, and is a little denser. Both densities are below 0.55, so cadenceRhythm stays with closes
    // of two or three notes.
    s.melodies = {{.density = 0.2f, .lowest = -2, .highest = 7},
                  {.density = 0.3f, .lowest = 0, .highest = 9}};
    s.leadOctave = 1;
    s.mix.kick = 0.5f;
    s.mix.groove = 0.25f;
    // Sets the sends as one block. The stab entries are zero and no section of this track uses the
    // Stab layer; adding that layer calls for levels here too.
    s.sends = {.drums = 0.2f,
               .snare = 0.4f,
               .pad = 0.6f,
               .arp = 0.6f,
               .stab = 0.0f,
               .lead = 0.5f,
               .arpDelay = 0.5f,
               .leadDelay = 0.35f,
               .stabDelay = 0.0f};
    s.reverb = {.decaySeconds = 5.5f, .sizeSeconds = 0.06f, .damping = 5000.0f, .preDelaySeconds = 0.03f};
    s.reverbReturn = 1.0f;
    // Counted in beats, so the echo follows the tempo: at 76 beats a minute, three quarters of a
    // beat is about 0.59 s.
    s.delayBeats = 0.75f;
    s.delayFeedback = 0.45f;
    s.sidechain = 0.0f;
    // Close to the 5.5 second reverb decay above, the longest of the eight tracks; when one of the
    // two changes, look at the other.
    s.tailSeconds = 5.0f;
    s.mix.bass = 0.25f;
    s.mix.arp = 0.12f;
    s.mix.lead = 0.2f;
    s.airDecibels = 2.0f;
    // Thirty-six bars, about 114 s before the tail. Layers build up to the fourth section, then
    // fall back to Pad and Arp. The closing brightness of 0.35 comes near the opening 0.3, which
    // helps the repeat join up.
    s.sections = {
        {.bars = 4, .layers = Pad, .brightnessStart = 0.3f, .brightnessEnd = 0.8f},
        {.bars = 8, .layers = Pad | Arp | Bass, .brightnessStart = 0.8f, .brightnessEnd = 1.0f},
        {.bars = 8, .layers = Pad | Arp | Bass | Groove | Lead, .melody = 0},
        {.bars = 8,
         .layers = Pad | Arp | Bass | Groove | Kick | Lead | Harmony,
         .progression = 1,
         .melody = 1},
        {.bars = 8, .layers = Pad | Arp, .brightnessStart = 1.0f, .brightnessEnd = 0.35f},
    };
    return s;
}

// Four on the floor, an offbeat bass and a singing saw lead.
SongPlan MusicLibrary::solarDrift() {
    SongPlan s;
    s.title = "Solar Drift";
    s.seed = 201;
    s.tempo = 124.0f;
    s.root = 57;
    s.mode = Mode::Aeolian;
    // In Aeolian these are i, VI, III, VII and iv, i, VI, VII. Both rows stop on degree 6, so a
    // phrase that closes there rests on that chord's root, not on the key's.
    s.progressions = {{0, 5, 2, 6}, {3, 0, 5, 6}};
    // A light pattern and a fuller one, chosen by a section's `drums` index. Both keep the kick on
    // steps 0, 4, 8 and 12.
    s.drums = {
        {.kick = "x...x...x...x...", .closedHat = "..x...x...x...x."},
        {.kick = "x...x...x...x...",
         .clap = "....x.......x...",
         .closedHat = "g.g.g.g.g.g.g.g.",
         .openHat = "..x...x...x...x.",
         .shaker = "ogggogggogggoggg"},
    };
    s.kit.kickPitch = 50.0f;
    s.kit.kickDecay = 0.25f;
    // The entries fall on steps 2, 6, 10 and 14 of each bar, halfway between the kicks, so the two
    // low sounds take turns. Moving either one would stack them.
    s.bassLine = "..R-..R-..R-..R-..R-..R-..5-..O-";
    s.bassOctave = -2;
    s.bass = PatchPresets::sawBass();
    s.pad = PatchPresets::superSawPad();
    s.arp = PatchPresets::pluck();
    s.arpRhythm = "xoxoxoxoxoxoxoxo";
    s.arpOctave = 0;
    s.arpGate = 0.5f;
    s.lead = PatchPresets::sawLead();
    s.harmony = PatchPresets::sawLead();
    // A single voice per note, with no detuned copies to thicken the harmony part.
    s.harmony.unison = 1;
    // The first density is exactly 0.55 and cadenceRhythm asks for more than that, so its half
    // close still has two or three notes. A slight increase would let the four-note one in.
    s.melodies = {{.density = 0.55f, .lowest = -3, .highest = 7},
                  {.density = 0.4f, .lowest = -1, .highest = 8}};
    s.leadOctave = 1;
    s.reverb = {.decaySeconds = 2.6f, .sizeSeconds = 0.045f, .damping = 6000.0f, .preDelaySeconds = 0.02f};
    s.sidechain = 0.55f;
    s.mix.arp = 0.22f;
    s.mix.hats = 0.5f;
    // Fifty-six bars, about 108 s. The first two sections share a brightness of 0.6 where they
    // meet, so the sound does not jump there. Risers and fills sit in the section before one with
    // a crash, so the build-up leads into it.
    s.sections = {
        {.bars = 8, .layers = Kick | Hats | Pad, .brightnessStart = 0.25f, .brightnessEnd = 0.6f},
        {.bars = 8,
         .layers = Kick | Hats | Groove | Bass | Pad | Arp,
         .brightnessStart = 0.6f,
         .brightnessEnd = 1.0f,
         .fill = FillKind::SnareRoll,
         .riserBars = 2},
        {.bars = 16, .layers = Drums | Bass | Pad | Arp | Lead, .drums = 1, .melody = 0, .crash = true},
        {.bars = 8,
         .layers = Pad | Arp | Lead,
         .progression = 1,
         .melody = 1,
         .brightnessStart = 0.5f,
         .brightnessEnd = 1.0f,
         .riserBars = 4},
        {.bars = 8,
         .layers = Drums | Bass | Pad | Arp | Lead | Harmony,
         .progression = 1,
         .drums = 1,
         .melody = 1,
         .crash = true,
         .fill = FillKind::SnareRoll},
        {.bars = 8,
         .layers = Kick | Hats | Groove | Bass | Pad,
         .drums = 1,
         .brightnessStart = 1.0f,
         .brightnessEnd = 0.3f,
         .crash = true},
    };
    return s;
}

// Broken electro beat, a rolling FM bass, brass stabs and a bell lead in a bright dorian.
SongPlan MusicLibrary::ionRain() {
    SongPlan s;
    s.title = "Ion Rain";
    s.seed = 302;
    s.tempo = 132.0f;
    s.root = 52;
    s.mode = Mode::Dorian;
    // Dorian's raised sixth makes the chord on degree 3 major, giving i, IV, VII, IV. The second
    // row ends on 0, where MelodyWriter can close on the key's root.
    s.progressions = {{0, 3, 6, 3}, {2, 3, 6, 0}};
    s.drums = {
        {.kick = "x.....x...x.....", .closedHat = "x.g.x.g.x.g.x.g.", .rim = "...g......g....."},
        {.kick = "x.....x...x..x..",
         .snare = "....x.......x...",
         .closedHat = "xgxgxgxgxgxgxgxg",
         .openHat = "..............x.",
         .rim = "...g......g....."},
    };
    s.kit.kickPitch = 46.0f;
    s.kit.kickSweep = 200.0f;
    s.kit.kickDecay = 0.22f;
    s.kit.snarePitch = 210.0f;
    s.kit.snareDecay = 0.14f;
    s.kit.metal = 0.65f;
    // One bar, with entries on steps 0, 6, 10 and 13 among others. Those are the kicks of the
    // second pattern, and the first pattern uses three of them, so a change to the kick should be
    // matched here.
    s.bassLine = "R.RO.RR.R.RO.R5.";
    s.bassOctave = -1;
    s.bass = PatchPresets::fmBass();
    s.pad = PatchPresets::warmPad();
    s.padOctave = 1;
    s.stab = PatchPresets::brassStab();
    // Of the five stabs, those on 0, 6, 10 and 13 land with the second pattern's kick; the one on
    // 3 lands with the rim.
    s.stabRhythm = "x..x..x...x..x..";
    s.arp = PatchPresets::pluck();
    s.arp.wave = Waveform::Pulse;
    s.arp.pulseWidth = 0.3f;
    s.arpRhythm = "x.xx.xx.x.xx.xx.";
    s.arpOctave = 1;
    s.lead = PatchPresets::bell();
    // A whole-number ratio keeps the FM partials harmonic, so the bell has a clear enough pitch to
    // carry a melody.
    s.lead.fmRatio = 2.0f;
    s.lead.fmIndex = 3.0f;
    s.lead.fmSustain = 0.8f;
    s.lead.amp = {0.003f, 0.5f, 0.5f, 0.25f};
    s.harmony = PatchPresets::electricPiano();
    s.melodies = {{.density = 0.6f, .lowest = -2, .highest = 8},
                  {.density = 0.45f, .lowest = 0, .highest = 9}};
    s.leadOctave = 2;
    // Sets one send and leaves the others at their defaults, unlike the block in slowBloom().
    s.sends.stabDelay = 0.25f;
    s.reverb = {.decaySeconds = 2.0f, .sizeSeconds = 0.038f, .damping = 7000.0f, .preDelaySeconds = 0.015f};
    // Half a beat at 132 beats a minute is about 0.23 s.
    s.delayBeats = 0.5f;
    s.sidechain = 0.4f;
    s.airDecibels = 1.5f;
    // Fifty-six bars, about 102 s. Named fields have to appear in the order the struct declares
    // them, `progression`, `drums`, `melody` and so on, or the initialiser does not compile; a
    // field left out takes its default.
    s.sections = {
        {.bars = 4, .layers = Hats | Arp, .brightnessStart = 0.3f, .brightnessEnd = 0.7f},
        {.bars = 8,
         .layers = Kick | Hats | Groove | Bass | Arp,
         .brightnessStart = 0.7f,
         .brightnessEnd = 1.0f,
         .fill = FillKind::Toms},
        {.bars = 16, .layers = Drums | Bass | Stab | Pad | Lead, .drums = 1, .melody = 0, .crash = true},
        {.bars = 8,
         .layers = Groove | Pad | Lead | Arp,
         .progression = 1,
         .melody = 1,
         .brightnessStart = 0.5f,
         .brightnessEnd = 0.9f,
         .riserBars = 2},
        {.bars = 12,
         .layers = Drums | Bass | Stab | Pad | Lead | Harmony,
         .progression = 1,
         .drums = 1,
         .melody = 1,
         .crash = true,
         .fill = FillKind::SnareRoll},
        {.bars = 8,
         .layers = Drums | Bass | Arp | Stab,
         .drums = 1,
         .brightnessStart = 1.0f,
         .brightnessEnd = 0.4f,
         .crash = true},
    };
    return s;
}

// Big-beat breaks in harmonic minor: drama from the major fifth chord, a growling bass.
SongPlan MusicLibrary::cometChase() {
    SongPlan s;
    s.title = "Comet Chase";
    s.seed = 403;
    s.tempo = 140.0f;
    s.root = 55;
    s.mode = Mode::HarmonicMinor;
    // The raised seventh of harmonic minor is what makes the chord on degree 4 major. Both rows
    // end on it, so each pass finishes with a strong pull towards 0.
    s.progressions = {{0, 5, 3, 4}, {3, 0, 5, 4}};
    // Kick and snare lanes run for two bars of 32 steps, while the hat and ride lanes are one bar
    // of 16. The second pattern has one snare per bar, on steps 8 and 24, which feels half as fast
    // as the first with its 4, 12, 20 and 28.
    s.drums = {
        {.kick = "x.........x.....x.x.......x.....",
         .snare = "....x.......x.......x.......x..g",
         .closedHat = "x.x.x.x.x.x.x.o.",
         .openHat = "..............x."},
        {.kick = "x...............x.........x.....",
         .snare = "........x...............x.......",
         .closedHat = "x.x.x.x.x.x.x.x.",
         .ride = "x...x...x...x..."},
    };
    s.kit.kickPitch = 52.0f;
    s.kit.kickDecay = 0.3f;
    s.kit.kickDrive = 0.5f;
    s.kit.snarePitch = 180.0f;
    s.kit.snareDecay = 0.2f;
    s.kit.snareNoise = 0.8f;
    s.bassLine = "R-------R---5---R-------O---A---";
    s.bassOctave = -2;
    s.bass = PatchPresets::reeseBass();
    s.pad = PatchPresets::warmPad();
    s.arp = PatchPresets::pluck();
    s.arpRhythm = "xxxxxxxxxxxxxxxx";
    s.arpUpDown = false;
    // A sixteenth lasts about 0.107 s at this tempo and the arpeggio has a note on each one, so a
    // short gate helps to keep them apart.
    s.arpGate = 0.45f;
    s.lead = PatchPresets::squareLead();
    s.harmony = PatchPresets::squareLead();
    s.harmony.pulseWidth = 0.5f;
    // At 0.7 the half close may use four notes. The full close is drawn at half that, 0.35, so it
    // still settles on two or three.
    s.melodies = {{.density = 0.7f, .lowest = -3, .highest = 7, .leapiness = 0.3f},
                  {.density = 0.5f, .lowest = -1, .highest = 8}};
    s.leadOctave = 1;
    s.reverb = {.decaySeconds = 2.2f, .sizeSeconds = 0.04f, .damping = 5500.0f, .preDelaySeconds = 0.02f};
    s.sidechain = 0.35f;
    s.mix.arp = 0.1f;
    s.mix.lead = 0.32f;
    s.mix.bass = 0.3f;
    s.mix.kick = 0.7f;
    // Sixty-four bars, about 110 s. The fourth section drops the drums and lets Harmony carry
    // melody 1 without Lead; the fifth then brings back melody 0 from the second section with Pad
    // and Harmony added.
    s.sections = {
        {.bars = 8, .layers = Pad | Arp, .brightnessStart = 0.3f, .brightnessEnd = 1.0f, .riserBars = 2},
        {.bars = 16, .layers = Drums | Bass | Arp | Lead, .melody = 0, .crash = true, .fill = FillKind::Toms},
        {.bars = 8,
         .layers = Drums | Pad | Bass | Lead,
         .progression = 1,
         .drums = 1,
         .melody = 1,
         .crash = true},
        {.bars = 8,
         .layers = Pad | Arp | Harmony,
         .progression = 1,
         .melody = 1,
         .brightnessStart = 0.4f,
         .brightnessEnd = 1.0f,
         .riserBars = 4},
        {.bars = 16,
         .layers = Drums | Bass | Arp | Pad | Lead | Harmony,
         .melody = 0,
         .leadOctave = 0,
         .crash = true,
         .fill = FillKind::SnareRoll},
        {.bars = 8,
         .layers = Kick | Hats | Bass | Pad,
         .brightnessStart = 1.0f,
         .brightnessEnd = 0.3f,
         .crash = true},
    };
    return s;
}

// Driving eighth-note bass, gated snare in a big room, bright mixolydian synth-pop.
SongPlan MusicLibrary::seedRunner() {
    SongPlan s;
    s.title = "Seed Runner";
    s.seed = 504;
    s.tempo = 112.0f;
    s.root = 60;
    s.mode = Mode::Mixolydian;
    s.progressions = {{0, 6, 3, 0}, {5, 3, 0, 6}};
    // The second pattern doubles the kicks from two to four a bar and puts the clap on the snare's
    // steps, 4 and 12. Move those two together, or the backbeat splits.
    s.drums = {
        {.kick = "x.......x.......", .snare = "....x.......x...", .closedHat = "x.x.x.x.x.x.x.x."},
        {.kick = "x...x...x...x...",
         .snare = "....x.......x...",
         .clap = "....x.......x...",
         .closedHat = "xgxgxgxgxgxgxgxg",
         .openHat = "......x.......x."},
    };
    s.kit.kickPitch = 55.0f;
    s.kit.kickDecay = 0.2f;
    s.kit.snarePitch = 200.0f;
    s.kit.snareDecay = 0.22f;
    s.kit.clapDecay = 0.25f;
    s.bassLine = "R.R.R.R.R.R.R.O.";
    s.bassOctave = -2;
    s.bass = PatchPresets::sawBass();
    s.bass.cutoff = 420.0f;
    s.bass.filterEnvOctaves = 2.2f;
    s.pad = PatchPresets::superSawPad();
    s.pad.unison = 4;
    s.pad.cutoff = 1800.0f;
    s.stab = PatchPresets::brassStab();
    // Stabs six sixteenths apart, on 0, 6 and 12, cut across the beat; the shorter gap of four
    // before the next bar brings them back in line.
    s.stabRhythm = "x.....x.....x...";
    s.arp = PatchPresets::electricPiano();
    s.arpRhythm = "x.x.x.x.x.x.x.x.";
    s.arpOctave = 0;
    s.arpGate = 0.8f;
    s.lead = PatchPresets::sawLead();
    s.lead.unison = 2;
    s.lead.vibratoCents = 22.0f;
    s.lead.vibratoHz = 5.0f;
    s.harmony = PatchPresets::softLead();
    s.melodies = {{.density = 0.45f, .lowest = -2, .highest = 7},
                  {.density = 0.35f, .lowest = -3, .highest = 6}};
    s.leadOctave = 0;
    s.sends.snare = 0.5f;
    s.reverb = {.decaySeconds = 3.0f, .sizeSeconds = 0.05f, .damping = 4500.0f, .preDelaySeconds = 0.025f};
    // About 0.40 s at 112 beats a minute, or three sixteenths, so the echoes fall between the
    // eighth notes of the arpeggio.
    s.delayBeats = 0.75f;
    s.sidechain = 0.3f;
    // Forty-eight bars, about 103 s. The fifth section thins out to Pad and Harmony for four bars,
    // with a riser over two of them, before the sixth returns with the drums, a crash and the
    // first melody.
    s.sections = {
        {.bars = 4, .layers = Pad | Arp, .brightnessStart = 0.4f, .brightnessEnd = 0.9f},
        {.bars = 8, .layers = Drums | Bass | Pad, .fill = FillKind::SnareRoll},
        {.bars = 12, .layers = Drums | Bass | Pad | Arp | Lead, .drums = 1, .melody = 0, .crash = true},
        {.bars = 8,
         .layers = Drums | Bass | Stab | Lead,
         .progression = 1,
         .drums = 1,
         .melody = 1,
         .fill = FillKind::Toms},
        {.bars = 4,
         .layers = Pad | Harmony,
         .progression = 1,
         .melody = 1,
         .brightnessStart = 0.5f,
         .brightnessEnd = 1.0f,
         .riserBars = 2},
        {.bars = 8,
         .layers = Drums | Bass | Pad | Arp | Stab | Lead | Harmony,
         .drums = 1,
         .melody = 0,
         .crash = true},
        {.bars = 4, .layers = Kick | Hats | Bass | Pad, .brightnessStart = 1.0f, .brightnessEnd = 0.4f},
    };
    return s;
}

// Uplifting major-key trance-pop: the classic four-chord turn, gated plucks and a big chorus.
SongPlan MusicLibrary::nebulaHeart() {
    SongPlan s;
    s.title = "Nebula Heart";
    s.seed = 605;
    s.tempo = 128.0f;
    s.root = 58;
    s.mode = Mode::Ionian;
    // I, V, vi, IV, and then the same cycle entered two chords later: vi, IV, I, V. The second row
    // therefore sounds new without adding a chord.
    s.progressions = {{0, 4, 5, 3}, {5, 3, 0, 4}};
    // The first pattern has a kick lane and nothing else, so the sections that stay on it list
    // Kick as their one drum layer. Other drum layers there would have no steps to play.
    s.drums = {
        {.kick = "x...x...x...x..."},
        {.kick = "x...x...x...x...",
         .clap = "....x.......x...",
         .closedHat = "x...x...x...x...",
         .openHat = "..x...x...x...x.",
         .ride = "x.x.x.x.x.x.x.x."},
    };
    s.kit.kickPitch = 49.0f;
    s.kit.kickDecay = 0.26f;
    s.kit.hatBrightness = 10000.0f;
    // Entries on 2, 6, 10 and 14 answer the kicks on 0, 4, 8 and 12. The sidechain below, 0.6, is
    // the highest of the eight tracks.
    s.bassLine = "..R...R...R...R.";
    s.bassOctave = -2;
    s.bass = PatchPresets::subBass();
    // A saw carries overtones, so a little of it makes the low line easier to hear on small
    // speakers.
    s.bass.wave2 = Waveform::Saw;
    s.bass.wave2Level = 0.2f;
    s.pad = PatchPresets::superSawPad();
    s.pad.unisonCents = 34.0f;
    s.pad.cutoff = 3800.0f;
    s.arp = PatchPresets::pluck();
    s.arp.cutoff = 1400.0f;
    s.arpRhythm = "x.xx.xx.x.xx.xx.";
    s.arpOctave = 1;
    s.arpSpan = 1;
    s.lead = PatchPresets::softLead();
    s.lead.wave = Waveform::Square;
    s.lead.cutoff = 4000.0f;
    s.harmony = PatchPresets::softLead();
    s.melodies = {{.density = 0.4f, .lowest = -2, .highest = 8},
                  {.density = 0.5f, .lowest = 0, .highest = 9}};
    s.leadOctave = 1;
    s.reverb = {.decaySeconds = 3.2f, .sizeSeconds = 0.05f, .damping = 6500.0f, .preDelaySeconds = 0.02f};
    s.delayBeats = 0.75f;
    s.delayFeedback = 0.4f;
    s.sidechain = 0.6f;
    s.mix.bass = 0.55f;
    s.mix.hats = 0.55f;
    s.airDecibels = 5.0f;
    // Fifty-six bars, exactly 105 s. The third and fourth sections share melody 0: it is heard
    // first over the pad alone, then with drums, bass and harmony. The last brightness, 0.2, is
    // also the first, so the track ends as dark as it began.
    s.sections = {
        {.bars = 8, .layers = Kick | Pad | Arp, .brightnessStart = 0.2f, .brightnessEnd = 0.6f},
        {.bars = 8,
         .layers = Drums | Bass | Pad | Arp,
         .drums = 1,
         .brightnessStart = 0.6f,
         .brightnessEnd = 0.9f},
        {.bars = 8,
         .layers = Pad | Lead,
         .melody = 0,
         .brightnessStart = 0.4f,
         .brightnessEnd = 1.0f,
         .riserBars = 4},
        {.bars = 16,
         .layers = Drums | Bass | Pad | Arp | Lead | Harmony,
         .drums = 1,
         .melody = 0,
         .crash = true,
         .fill = FillKind::SnareRoll},
        {.bars = 8,
         .layers = Drums | Bass | Arp | Lead,
         .progression = 1,
         .drums = 1,
         .melody = 1,
         .crash = true},
        {.bars = 8, .layers = Kick | Pad | Arp, .brightnessStart = 0.9f, .brightnessEnd = 0.2f},
    };
    return s;
}

// Fast breaks and a phrygian edge: the flat second chord gives urgency without darkness.
SongPlan MusicLibrary::starfallRun() {
    SongPlan s;
    s.title = "Starfall Run";
    s.seed = 706;
    s.tempo = 146.0f;
    s.root = 54;
    s.mode = Mode::Phrygian;
    s.swing = 0.06f;
    // The second row stays on 0 for its last two chords, so a phrase closing there ends on degree
    // 0 or 7.
    s.progressions = {{0, 1, 0, 6}, {5, 6, 0, 0}};
    // As in cometChase(), two-bar kick and snare lanes sit beside one-bar hats, and the second
    // pattern leaves a single snare per bar, on step 8.
    s.drums = {
        {.kick = "x.........x.....x.x.......x.....",
         .snare = "....x.......x.......x.......x...",
         .closedHat = "xgxgxgxgxgxgxgxg",
         .shaker = "..g...g...g...g."},
        {.kick = "x...............x.....x.........",
         .snare = "........x...............x.......",
         .closedHat = "x.x.x.x.x.x.x.x.",
         .perc = "......x.......x."},
    };
    s.kit.kickPitch = 47.0f;
    s.kit.kickDecay = 0.2f;
    s.kit.snarePitch = 230.0f;
    s.kit.snareDecay = 0.13f;
    s.kit.hatDecay = 0.03f;
    s.kit.percPitch = 480.0f;
    s.bassLine = "R-------R---R-O-";
    s.bassOctave = -2;
    s.bass = PatchPresets::reeseBass();
    s.bass.unisonCents = 30.0f;
    s.pad = PatchPresets::glassPad();
    s.pad.amp = {0.8f, 2.0f, 0.8f, 1.0f};
    s.arp = PatchPresets::bell();
    s.arp.amp = {0.002f, 0.35f, 0.0f, 0.3f};
    s.arpRhythm = "x.x.x.x.x.x.x.x.";
    s.arpOctave = 1;
    s.lead = PatchPresets::squareLead();
    s.lead.pulseWidth = 0.25f;
    s.lead.vibratoCents = 10.0f;
    s.harmony = PatchPresets::sawLead();
    s.harmony.unison = 1;
    // The highest leapiness of the eight tracks: about a third of the weak notes that move go two
    // degrees instead of one, against a quarter at the default.
    s.melodies = {{.density = 0.65f, .lowest = -2, .highest = 7, .leapiness = 0.35f},
                  {.density = 0.5f, .lowest = -3, .highest = 6}};
    s.leadOctave = 1;
    s.reverb = {.decaySeconds = 2.4f, .sizeSeconds = 0.042f, .damping = 6000.0f, .preDelaySeconds = 0.01f};
    // At 146 beats a minute half a beat is about 0.21 s, an echo on the eighth notes.
    s.delayBeats = 0.5f;
    s.sidechain = 0.3f;
    s.mix.lead = 0.3f;
    s.mix.bass = 0.35f;
    s.mix.pad = 0.07f;
    s.airDecibels = 1.5f;
    // Sixty-four bars, about 105 s. The fourth section has neither drums nor a lead, and its
    // four-bar riser leads into the fifth, which repeats melody 0 with more layers.
    s.sections = {
        {.bars = 8,
         .layers = Pad | Arp | Groove,
         .brightnessStart = 0.3f,
         .brightnessEnd = 0.8f,
         .fill = FillKind::Toms},
        {.bars = 16,
         .layers = Drums | Bass | Arp | Lead,
         .melody = 0,
         .crash = true,
         .fill = FillKind::SnareRoll},
        {.bars = 8,
         .layers = Drums | Pad | Bass | Lead,
         .progression = 1,
         .drums = 1,
         .melody = 1,
         .crash = true},
        {.bars = 8,
         .layers = Pad | Arp,
         .progression = 1,
         .brightnessStart = 0.5f,
         .brightnessEnd = 1.0f,
         .riserBars = 4},
        {.bars = 16,
         .layers = Drums | Bass | Arp | Pad | Lead | Harmony,
         .melody = 0,
         .crash = true,
         .fill = FillKind::Toms},
        {.bars = 8,
         .layers = Kick | Hats | Groove | Pad | Bass,
         .brightnessStart = 1.0f,
         .brightnessEnd = 0.3f},
    };
    return s;
}

// A swung, funky dorian groove: slap-like FM bass, electric piano stabs, a whistling lead.
SongPlan MusicLibrary::lastLight() {
    SongPlan s;
    s.title = "Last Light";
    s.seed = 807;
    s.tempo = 100.0f;
    s.root = 53;
    s.mode = Mode::Dorian;
    // More than twice the 0.06 of starfallRun(); the other tracks leave swing at its default.
    s.swing = 0.14f;
    // Neither row ends on 0. The first rocks between i and a major IV, and the second climbs
    // through 2, 3 and 4 to 6, so the groove keeps moving instead of settling.
    s.progressions = {{0, 3, 0, 3}, {2, 3, 4, 6}};
    s.sevenths = true;
    // The patterns share their snare and closed hats; the second adds a kick on step 13, an open
    // hat and a shaker, so the change is felt as a lift and not as a new beat.
    s.drums = {
        {.kick = "x..x....x.x.....",
         .snare = "....x..g....x..g",
         .closedHat = "xgogxgogxgogxgog",
         .perc = "..x.....x..x...."},
        {.kick = "x..x....x.x..x..",
         .snare = "....x..g....x..g",
         .closedHat = "xgogxgogxgogxgog",
         .openHat = "......x.........",
         .shaker = "gggggggggggggggg",
         .perc = "..x.....x..x...."},
    };
    s.kit.kickPitch = 54.0f;
    s.kit.kickDecay = 0.18f;
    s.kit.snarePitch = 240.0f;
    s.kit.snareDecay = 0.12f;
    s.kit.snareNoise = 0.55f;
    s.kit.percPitch = 700.0f;
    s.kit.metal = 0.3f;
    // The two bars match up to step 12 and differ in the last beat: 5 and O in the first, A in the
    // second. Entries on 0, 3, 8, 10 and 13 meet the kicks, so edit the two together.
    s.bassLine = "R..R.O..R.R..5O.R..R.O..R.R..A..";
    s.bassOctave = -1;
    s.bass = PatchPresets::fmBass();
    s.bass.fmRatio = 2.0f;
    s.bass.fmIndex = 3.0f;
    s.bass.fmDecay = 0.05f;
    s.pad = PatchPresets::warmPad();
    s.pad.cutoff = 2200.0f;
    s.padOctave = 1;
    s.stab = PatchPresets::electricPiano();
    s.stab.fmIndex = 3.0f;
    s.stabRhythm = "..x...x.o..x..x.";
    s.arp = PatchPresets::pluck();
    s.lead = PatchPresets::softLead();
    s.lead.wave = Waveform::Sine;
    s.lead.wave2Level = 0.3f;
    // Twelve semitones put the second wave an octave up, adding some edge to a sine that has no
    // overtones of its own.
    s.lead.wave2Semitones = 12.0f;
    s.lead.vibratoCents = 18.0f;
    s.harmony = PatchPresets::squareLead();
    s.melodies = {{.density = 0.5f, .lowest = -2, .highest = 8, .leapiness = 0.3f},
                  {.density = 0.6f, .lowest = 0, .highest = 9}};
    s.leadOctave = 1;
    s.sends.stabDelay = 0.15f;
    s.reverb = {.decaySeconds = 1.8f, .sizeSeconds = 0.035f, .damping = 5000.0f, .preDelaySeconds = 0.012f};
    s.delayBeats = 0.75f;
    s.sidechain = 0.2f;
    s.mix.pad = 0.07f;
    s.mix.hats = 0.55f;
    s.airDecibels = 5.0f;
    // Forty-four bars, about 106 s. The fifth section removes kick, bass and lead for four bars,
    // then the sixth repeats the third exactly, so a change to one usually belongs in the other.
    s.sections = {
        {.bars = 4, .layers = Kick | Hats | Stab, .brightnessStart = 0.5f, .brightnessEnd = 1.0f},
        {.bars = 8, .layers = Drums | Bass | Stab, .fill = FillKind::SnareRoll},
        {.bars = 8, .layers = Drums | Bass | Stab | Pad | Lead, .drums = 1, .melody = 0, .crash = true},
        {.bars = 8,
         .layers = Drums | Bass | Pad | Lead | Harmony,
         .progression = 1,
         .drums = 1,
         .melody = 1,
         .fill = FillKind::Toms},
        {.bars = 4,
         .layers = Groove | Pad | Stab,
         .brightnessStart = 0.6f,
         .brightnessEnd = 1.0f,
         .riserBars = 2},
        {.bars = 8, .layers = Drums | Bass | Stab | Pad | Lead, .drums = 1, .melody = 0, .crash = true},
        {.bars = 4, .layers = Kick | Hats | Bass | Stab, .brightnessStart = 1.0f, .brightnessEnd = 0.4f},
    };
    return s;
}

} // namespace ob::synth
