// Sound effects: power-ups, lives, enemy events and the interface.
#include "EventSounds.h"

#include "AudioBuffer.h"
#include "SoundPainter.h"

namespace ob::synth {

namespace {

// Defines one function per effect, each of which creates its own SoundPainter with a length and a
// seed, layers tones and noise on it, adds room or echo where wanted and returns the finished
// buffer. Nothing is shared between effects, so one can be changed without touching the others,
// and the fixed seeds keep their random parts apart. Melodic effects give pitches as MIDI note
// numbers, where 12 steps make an octave, and convert them here; the rest use plain Hz. The
// registration at the end hands over the functions themselves, not rendered audio.
float frequency(float midiNote) {
    return Oscillator::noteFrequency(midiNote);
}

// Time itself slowing: everything glides down like a tape running out.
AudioBuffer powerupSlowmo() {
    // The tones end at 1.1 s of 1.3, which leaves the tail some space.
    SoundPainter p(1.3, 51);
    // Designated initialisers must follow the order in which the struct declares its fields;
    // fields left out keep their defaults.
    p.tone({.length = 1.1,
            .from = 880.0f,
            .to = 110.0f,
            .glide = 0.7f,
            .wave = Waveform::Saw,
            .level = 0.35f,
            .attack = 0.005f,
            .fadeOut = 0.25f,
            .vibratoHz = 3.0f,
            .vibratoSemitones = 0.2f,
            .cutoff = 3500.0f,
            .cutoffTo = 500.0f});
    // The same length and glide as the saw, with both ends halved, keep this voice an octave below
    // it all the way down. Change one glide and the two drift apart.
    p.tone({.length = 1.1,
            .from = 440.0f,
            .to = 55.0f,
            .glide = 0.7f,
            .level = 0.5f,
            .attack = 0.005f,
            .fadeOut = 0.3f});
    // The noise band falls too, by almost four octaves, so the hiss sinks along with the pitch.
    p.noise({.length = 0.9,
             .mode = FilterMode::BandPass,
             .from = 4500.0f,
             .to = 300.0f,
             .resonance = 0.3f,
             .level = 0.25f,
             .attack = 0.05f,
             .decay = 0.35f});
    p.room(1.2f, 0.3f);
    return p.finish();
}

// Full magazines: a fast bright climb.
AudioBuffer powerupAmmo() {
    SoundPainter p(0.75, 52);
    // A major chord climbing over more than an octave. Notes start 0.05 s apart but last 0.18, so
    // up to four overlap and the run blurs into a chord.
    const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f, 88.0f};
    for (int i = 0; i < 5; ++i)
        p.tone({.start = 0.05 * i,
                .length = 0.18,
                .from = frequency(notes[i]),
                .to = frequency(notes[i]),
                .wave = Waveform::Pulse,
                .pulseWidth = 0.25f,
                .level = 0.3f,
                .attack = 0.002f,
                .decay = 0.06f,
                .cutoff = 5000.0f});
    // Comes in one step after the last note of the run, which starts at 0.20, and settles on the
    // chord's root at 84.
    p.tone({.start = 0.25,
            .length = 0.4,
            .from = frequency(84.0f),
            .to = frequency(84.0f),
            .wave = Waveform::Triangle,
            .level = 0.35f,
            .attack = 0.003f,
            .decay = 0.12f});
    p.echo(0.08f, 0.3f, 0.25f);
    return p.finish();
}

// Laser energy without limit: a chord of saws opening up.
AudioBuffer powerupEnergy() {
    SoundPainter p(1.0, 53);
    // Root, major third, fifth and octave. Both ends of the glide are multiplied by the same
    // ratio, so the chord keeps its shape while it rises threefold: the root goes from 220 to 660
    // Hz and the octave from 440 to 1320.
    for (float ratio : {1.0f, 1.26f, 1.5f, 2.0f})
        p.tone({.length = 0.8,
                .from = 220.0f * ratio,
                .to = 660.0f * ratio,
                .glide = 0.6f,
                .wave = Waveform::Saw,
                .level = 0.2f,
                .attack = 0.03f,
                .fadeOut = 0.3f,
                .cutoff = 600.0f,
                .cutoffTo = 6000.0f,
                .resonance = 0.3f});
    // The filter stands still because both ends are equal; the shimmer comes from the tremolo,
    // about 12 pulses in 0.6 s.
    p.noise({.start = 0.2,
             .length = 0.6,
             .mode = FilterMode::HighPass,
             .from = 6000.0f,
             .to = 6000.0f,
             .level = 0.2f,
             .attack = 0.05f,
             .decay = 0.2f,
             .tremoloHz = 20.0f,
             .tremoloDepth = 0.8f});
    p.room(1.0f, 0.25f);
    return p.finish();
}

// A hazard barrel: sickly bubbles over a beating low drone.
AudioBuffer poison() {
    SoundPainter p(1.1, 54);
    // This drone and the next lie about a semitone apart. Their difference, 6.5 Hz at the start
    // and 6 Hz at the end, is heard as a throb, so the two must be retuned together.
    p.tone({.length = 1.0,
            .from = 110.0f,
            .to = 104.0f,
            .wave = Waveform::Saw,
            .level = 0.3f,
            .attack = 0.05f,
            .decay = 0.5f,
            .cutoff = 600.0f,
            .resonance = 0.3f});
    p.tone({.length = 1.0,
            .from = 116.5f,
            .to = 110.0f,
            .wave = Waveform::Saw,
            .level = 0.3f,
            .attack = 0.05f,
            .decay = 0.5f,
            .cutoff = 600.0f,
            .resonance = 0.3f});
    for (int i = 0; i < 11; ++i) {
        // Drawn once and kept, because both ends of the glide depend on it: a bubble from 280 Hz
        // rises to 476, one from 800 to 1360.
        const float f = p.random().range(280.0f, 800.0f);
        // The steps of 0.085 s are larger than the 0.02 s of jitter, so bubbles stay in order but
        // lose their regular beat. The last starts at 0.90 s at the latest and ends inside the
        // buffer. Braced initialisers are evaluated left to right, so the start is always drawn
        // before the level.
        p.tone({.start = 0.03 + 0.085 * i + 0.02 * p.random().uniform(),
                .length = 0.07,
                .from = f,
                .to = f * 1.7f,
                .glide = 0.8f,
                .level = p.random().range(0.25f, 0.45f),
                .attack = 0.004f,
                .decay = 0.025f});
    }
    p.room(0.8f, 0.2f);
    return p.finish();
}

// A life lost: falling notes over a dull thud. The three differ so repeats are not grating.
AudioBuffer heartLoss(const float (&notes)[3], Waveform wave, std::uint64_t seed) {
    // The array reference makes the compiler insist on exactly three notes. They start at 0.04,
    // 0.21 and 0.38 s, and the long last one ends at 1.13 s, within the 1.3 s buffer. Only that
    // last note sags, to 0.94 of its pitch or about a semitone, and only it has vibrato; the first
    // two hold still.
    SoundPainter p(1.3, seed);
    p.tone({.length = 0.35, .from = 200.0f, .to = 55.0f, .level = 0.7f, .attack = 0.001f, .decay = 0.08f});
    for (int i = 0; i < 3; ++i)
        p.tone({.start = 0.04 + 0.17 * i,
                .length = i == 2 ? 0.75 : 0.3,
                .from = frequency(notes[i]),
                .to = frequency(notes[i]) * (i == 2 ? 0.94f : 1.0f),
                .glide = 2.0f,
                .wave = wave,
                .level = 0.32f,
                .attack = 0.004f,
                .decay = i == 2 ? 0.3f : 0.12f,
                .vibratoHz = 5.5f,
                .vibratoSemitones = i == 2 ? 0.15f : 0.0f,
                .cutoff = 3000.0f});
    p.room(1.1f, 0.25f);
    return p.finish();
}

AudioBuffer heartLoss1() {
    // A falling A minor chord: E, C, A.
    const float notes[3] = {76.0f, 72.0f, 69.0f};
    return heartLoss(notes, Waveform::Triangle, 55);
}

AudioBuffer heartLoss2() {
    // G minor, a whole tone below the first version and with the same steps, so here the wave
    // makes most of the difference.
    const float notes[3] = {74.0f, 70.0f, 67.0f};
    return heartLoss(notes, Waveform::Square, 56);
}

AudioBuffer heartLoss3() {
    // Lower again and with a wider last step, five semitones instead of three, on the brightest of
    // the three waves.
    const float notes[3] = {71.0f, 67.0f, 62.0f};
    return heartLoss(notes, Waveform::Saw, 57);
}

// A teleporting enemy: a warbling zip up and away.
AudioBuffer teleport() {
    SoundPainter p(0.75, 58);
    // Climbs a little over three octaves. The 24 Hz vibrato is too fast to hear as a wobble in
    // pitch and turns into a rough warble.
    p.tone({.length = 0.45,
            .from = 220.0f,
            .to = 2000.0f,
            .glide = 0.6f,
            .level = 0.45f,
            .attack = 0.005f,
            .decay = 0.2f,
            .vibratoHz = 24.0f,
            .vibratoSemitones = 1.5f,
            .fmRatio = 1.5f,
            .fmIndex = 3.0f});
    // Runs against the main tone, falling while that one rises, and ends with it at 0.45 s. Its
    // different vibrato rate keeps the two warbles from locking together.
    p.tone({.start = 0.05,
            .length = 0.4,
            .from = 1800.0f,
            .to = 400.0f,
            .wave = Waveform::Triangle,
            .level = 0.2f,
            .attack = 0.02f,
            .decay = 0.15f,
            .vibratoHz = 30.0f,
            .vibratoSemitones = 1.0f});
    p.noise({.length = 0.4,
             .mode = FilterMode::BandPass,
             .from = 800.0f,
             .to = 6000.0f,
             .resonance = 0.5f,
             .level = 0.2f,
             .attack = 0.05f,
             .decay = 0.15f});
    // The layers are over by 0.45 s, so the repeats have 0.3 s in which to die away.
    p.echo(0.06f, 0.35f, 0.3f);
    return p.finish();
}

// A sleeping enemy powering up.
AudioBuffer wake() {
    SoundPainter p(0.6, 59);
    // Pitch rises two octaves while the filter opens tenfold, so the growl brightens faster than
    // it climbs.
    p.tone({.length = 0.35,
            .from = 90.0f,
            .to = 360.0f,
            .glide = 0.6f,
            .wave = Waveform::Saw,
            .level = 0.45f,
            .attack = 0.01f,
            .fadeOut = 0.05f,
            .cutoff = 300.0f,
            .cutoffTo = 3000.0f,
            .resonance = 0.5f});
    // The first of two beeps begins under the saw's closing fade, at 0.30 s, so no gap opens
    // between growl and answer.
    p.tone({.start = 0.3,
            .length = 0.2,
            .from = 880.0f,
            .to = 880.0f,
            .wave = Waveform::Square,
            .level = 0.2f,
            .attack = 0.002f,
            .decay = 0.05f,
            .cutoff = 3000.0f});
    // A fifth above the first beep, 1320 against 880 Hz, and slightly quieter. It ends at 0.56 s
    // of 0.6, and with no room or echo the effect stays dry.
    p.tone({.start = 0.36,
            .length = 0.2,
            .from = 1320.0f,
            .to = 1320.0f,
            .wave = Waveform::Square,
            .level = 0.15f,
            .attack = 0.002f,
            .decay = 0.05f,
            .cutoff = 3000.0f});
    return p.finish();
}

// Game over: a slow falling line that comes to rest on a minor chord.
AudioBuffer gameOver() {
    SoundPainter p(3.6, 60);
    // E, D, C, B: the next step down is the A on top of the chord below, so the line finds its
    // rest there.
    const float line[] = {76.0f, 74.0f, 72.0f, 71.0f};
    for (int i = 0; i < 4; ++i)
        p.tone({.start = 0.38 * i,
                .length = 0.42,
                .from = frequency(line[i]),
                .to = frequency(line[i]),
                .wave = Waveform::Triangle,
                .level = 0.35f,
                .attack = 0.01f,
                .decay = 0.3f,
                .vibratoHz = 5.0f,
                .vibratoSemitones = 0.1f});
    // The chord enters at 1.52 s, which is 4 * 0.38, exactly where a fifth note of the line would
    // fall. Changing the line's spacing means moving all three starts at 1.52.
    for (float note : {57.0f, 60.0f, 64.0f, 69.0f}) {
        p.tone({.start = 1.52,
                .length = 1.9,
                .from = frequency(note),
                .to = frequency(note),
                .wave = Waveform::Saw,
                .level = 0.14f,
                .attack = 0.04f,
                .decay = 0.8f,
                .fadeOut = 0.4f,
                .cutoff = 1800.0f,
                .cutoffTo = 500.0f});
        // The second layer is 0.3% sharp, about five cents. Against the saw it beats slowly,
        // roughly 1.3 times a second at the top note, which makes the held chord move.
        p.tone({.start = 1.52,
                .length = 1.9,
                .from = frequency(note) * 1.003f,
                .to = frequency(note) * 1.003f,
                .wave = Waveform::Triangle,
                .level = 0.14f,
                .attack = 0.04f,
                .decay = 0.9f,
                .fadeOut = 0.4f});
    }
    // The bass is the chord's root an octave below its lowest note.
    p.tone({.start = 1.52,
            .length = 1.5,
            .from = frequency(45.0f),
            .to = frequency(45.0f),
            .level = 0.4f,
            .attack = 0.02f,
            .decay = 0.6f});
    p.room(2.5f, 0.35f);
    return p.finish();
}

// A planet tapped in the menu: a soft bell.
AudioBuffer select() {
    SoundPainter p(0.4, 61);
    // A modulator at 3.5 times the pitch gives overtones that do not line up with the note, which
    // is what makes it sound like a bell.
    p.tone({.length = 0.35,
            .from = frequency(84.0f),
            .to = frequency(84.0f),
            .level = 0.5f,
            .attack = 0.001f,
            .decay = 0.1f,
            .fmRatio = 3.5f,
            .fmIndex = 1.5f});
    // An octave lower and without modulation, to give the bell some body.
    p.tone({.length = 0.3,
            .from = frequency(72.0f),
            .to = frequency(72.0f),
            .wave = Waveform::Triangle,
            .level = 0.35f,
            .attack = 0.002f,
            .decay = 0.08f});
    p.room(0.8f, 0.2f);
    return p.finish();
}

// A planet unlocked for good: a bright arpeggio with a sparkle.
AudioBuffer unlock() {
    SoundPainter p(1.6, 62);
    const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f, 88.0f};
    // The same notes as the ammo power-up, but spaced wider and lasting 1.0 s, so all five ring
    // together. The last one starts at 0.32 s and ends at 1.32, leaving space for the room.
    for (int i = 0; i < 5; ++i) {
        p.tone({.start = 0.08 * i,
                .length = 1.0,
                .from = frequency(notes[i]),
                .to = frequency(notes[i]),
                .level = 0.3f,
                .attack = 0.002f,
                .decay = 0.35f,
                .fmRatio = 3.5f,
                .fmIndex = 1.4f});
        // A plain triangle doubles each bell note at the same moment and steadies its pitch.
        p.tone({.start = 0.08 * i,
                .length = 0.8,
                .from = frequency(notes[i]),
                .to = frequency(notes[i]),
                .wave = Waveform::Triangle,
                .level = 0.2f,
                .attack = 0.003f,
                .decay = 0.3f});
    }
    // Enters just before the last note and pulses about 15 times over 0.9 s; the deep tremolo
    // breaks the hiss into glints.
    p.noise({.start = 0.3,
             .length = 0.9,
             .mode = FilterMode::HighPass,
             .from = 7000.0f,
             .to = 7000.0f,
             .level = 0.12f,
             .attack = 0.1f,
             .decay = 0.3f,
             .tremoloHz = 17.0f,
             .tremoloDepth = 0.9f});
    p.room(1.5f, 0.3f);
    return p.finish();
}

// Any interface button: a tiny, tight click.
AudioBuffer button() {
    SoundPainter p(0.09, 63);
    // The 0.3 ms attack is only about 13 samples long, so the noise reads as a tap.
    p.noise({.length = 0.02,
             .mode = FilterMode::BandPass,
             .from = 3200.0f,
             .to = 2800.0f,
             .resonance = 0.5f,
             .level = 0.6f,
             .attack = 0.0003f,
             .decay = 0.004f});
    p.tone(
        {.length = 0.05, .from = 1900.0f, .to = 1300.0f, .level = 0.5f, .attack = 0.0005f, .decay = 0.012f});
    // No room or echo, since a tail would smear quick presses and hardly fits in 0.09 s.
    return p.finish();
}

} // namespace

// Appends to whatever the list already holds, so a second call would enter each effect twice. An
// entry is an identifier, a display name, the function that renders the sound and a category.
void EventSounds::addTo(std::vector<SoundEffect>& list) {
    list.push_back({"powerup_slowmo", "Slow Motion", powerupSlowmo, SoundCategory::Event});
    list.push_back({"powerup_ammo", "Unlimited Ammo", powerupAmmo, SoundCategory::Event});
    list.push_back({"powerup_energy", "Unlimited Energy", powerupEnergy, SoundCategory::Event});
    list.push_back({"poison", "Poison", poison, SoundCategory::Event});
    list.push_back({"heart_loss_1", "Heart Loss 1", heartLoss1, SoundCategory::Event});
    list.push_back({"heart_loss_2", "Heart Loss 2", heartLoss2, SoundCategory::Event});
    list.push_back({"heart_loss_3", "Heart Loss 3", heartLoss3, SoundCategory::Event});
    list.push_back({"teleport", "Teleport", teleport, SoundCategory::Event});
    list.push_back({"wake", "Wake", wake, SoundCategory::Event});
    list.push_back({"game_over", "Game Over", gameOver, SoundCategory::Event});
    // The tap and the button click count as interface sounds, while the unlock fanfare is filed
    // with the events.
    list.push_back({"select", "Select", select, SoundCategory::Interface});
    list.push_back({"unlock", "Unlock", unlock, SoundCategory::Event});
    list.push_back({"button", "Button", button, SoundCategory::Interface});
}

} // namespace ob::synth
