// Starting points for the instruments of the tracks. Levels are left out: each instrument is
// calibrated when a track uses it, and the track's mix sets the balance.
#include "PatchPresets.h"

namespace ob::synth {

// The functions here hand out ready-made sounds by value, so a caller can change its copy without
// touching the next one. They all start from a default Patch and overwrite just the fields that
// give the sound its character; a field that is not named keeps the default from Patch itself, so
// changing a default there reaches these sounds too. No state is shared and the order of calls
// does not matter.
Patch PatchPresets::superSawPad() {
    Patch p;
    p.wave = Waveform::Saw;
    p.unison = 6;
    p.unisonCents = 28.0f;
    p.stereoWidth = 0.9f;
    p.amp = {0.35f, 1.0f, 0.85f, 0.45f};
    p.cutoff = 3200.0f;
    p.resonance = 0.1f;
    p.keyTracking = 0.3f;
    return p;
}

// The second wave sits 12 semitones up, at twice the frequency, adding a soft octave over the low
// 1300 Hz cutoff.
Patch PatchPresets::warmPad() {
    Patch p;
    p.wave = Waveform::Saw;
    p.unison = 3;
    p.unisonCents = 14.0f;
    p.stereoWidth = 0.7f;
    p.wave2 = Waveform::Triangle;
    p.wave2Level = 0.4f;
    p.wave2Semitones = 12.0f;
    p.amp = {0.8f, 1.5f, 0.8f, 0.8f};
    p.cutoff = 1300.0f;
    p.keyTracking = 0.3f;
    p.vibratoCents = 4.0f;
    p.vibratoHz = 4.5f;
    return p;
}

// Nineteen semitones are an octave and a fifth, a ratio of about 2.997, so the sine nearly lands
// on the third harmonic and blends in as colour.
Patch PatchPresets::glassPad() {
    Patch p;
    p.wave = Waveform::Triangle;
    p.unison = 4;
    p.unisonCents = 12.0f;
    p.stereoWidth = 0.9f;
    p.wave2 = Waveform::Sine;
    p.wave2Level = 0.2f;
    p.wave2Semitones = 19.0f;
    p.amp = {1.8f, 3.0f, 0.8f, 1.4f};
    p.cutoff = 3500.0f;
    p.keyTracking = 0.2f;
    return p;
}

// No wave2Semitones is set, so the triangle keeps the default interval. Its overtones and the
// drive add content above the bare sine.
Patch PatchPresets::subBass() {
    Patch p;
    p.wave = Waveform::Sine;
    p.wave2 = Waveform::Triangle;
    p.wave2Level = 0.25f;
    p.amp = {0.004f, 0.4f, 0.9f, 0.04f};
    p.drive = 0.3f;
    return p;
}

Patch PatchPresets::sawBass() {
    Patch p;
    p.wave = Waveform::Saw;
    p.subLevel = 0.6f;
    p.cutoff = 280.0f;
    p.resonance = 0.25f;
    // Three octaves above 280 Hz is 2240 Hz, so this depth matters as much as the cutoff when the
    // brightness of the attack is tuned.
    p.filterEnvOctaves = 3.0f;
    p.filterEnv = {0.001f, 0.1f, 0.0f, 0.08f};
    p.keyTracking = 0.6f;
    p.amp = {0.002f, 0.3f, 0.8f, 0.03f};
    p.drive = 0.4f;
    return p;
}

Patch PatchPresets::reeseBass() {
    Patch p;
    p.wave = Waveform::Saw;
    p.unison = 2;
    // Twenty-two cents are a ratio of about 1.0128: two voices that far apart beat about 0.7 times
    // a second at 55 Hz.
    p.unisonCents = 22.0f;
    p.subLevel = 0.7f;
    p.cutoff = 420.0f;
    p.resonance = 0.2f;
    p.filterEnvOctaves = 1.2f;
    p.filterEnv = {0.05f, 0.4f, 0.3f, 0.2f};
    p.keyTracking = 0.5f;
    p.amp = {0.004f, 0.5f, 0.85f, 0.05f};
    p.drive = 0.6f;
    return p;
}

Patch PatchPresets::fmBass() {
    Patch p;
    // A whole-number ratio keeps the FM sidebands on harmonics of the note.
    p.fmRatio = 1.0f;
    p.fmIndex = 4.0f;
    p.fmSustain = 0.7f;
    p.fmDecay = 0.07f;
    p.subLevel = 0.5f;
    p.amp = {0.002f, 0.25f, 0.6f, 0.04f};
    p.cutoff = 3000.0f;
    p.keyTracking = 0.0f;
    p.drive = 0.2f;
    return p;
}

Patch PatchPresets::pluck() {
    Patch p;
    p.wave = Waveform::Saw;
    p.unison = 2;
    p.unisonCents = 12.0f;
    p.stereoWidth = 0.5f;
    p.cutoff = 700.0f;
    p.resonance = 0.3f;
    p.filterEnvOctaves = 3.2f;
    p.filterEnv = {0.001f, 0.09f, 0.0f, 0.1f};
    p.keyTracking = 0.5f;
    // The third value is zero here and in bell(), unlike in the other amp envelopes.
    p.amp = {0.002f, 0.22f, 0.0f, 0.08f};
    return p;
}

Patch PatchPresets::bell() {
    Patch p;
    // With a ratio of 3.5 the first sidebands fall at 2.5 and 4.5 times the pitch, off the
    // harmonic series.
    p.fmRatio = 3.5f;
    p.fmIndex = 2.5f;
    p.fmSustain = 0.3f;
    p.fmDecay = 0.4f;
    p.amp = {0.002f, 0.9f, 0.0f, 0.8f};
    return p;
}

Patch PatchPresets::electricPiano() {
    Patch p;
    p.fmRatio = 1.0f;
    p.fmIndex = 2.2f;
    p.fmSustain = 0.5f;
    p.fmDecay = 0.25f;
    p.wave2 = Waveform::Sine;
    p.wave2Level = 0.15f;
    p.wave2Semitones = 12.0f;
    p.amp = {0.003f, 0.8f, 0.25f, 0.2f};
    return p;
}

Patch PatchPresets::squareLead() {
    Patch p;
    p.wave = Waveform::Pulse;
    p.pulseWidth = 0.36f;
    p.unison = 2;
    p.unisonCents = 8.0f;
    p.cutoff = 2600.0f;
    p.resonance = 0.15f;
    p.filterEnvOctaves = 1.0f;
    p.filterEnv = {0.005f, 0.2f, 0.2f, 0.2f};
    p.keyTracking = 0.6f;
    p.vibratoCents = 14.0f;
    p.vibratoHz = 5.5f;
    p.amp = {0.008f, 0.3f, 0.8f, 0.1f};
    return p;
}

Patch PatchPresets::sawLead() {
    Patch p;
    p.wave = Waveform::Saw;
    p.unison = 3;
    p.unisonCents = 12.0f;
    p.stereoWidth = 0.3f;
    p.wave2 = Waveform::Square;
    p.wave2Level = 0.2f;
    p.wave2Semitones = 12.0f;
    p.cutoff = 2200.0f;
    p.resonance = 0.2f;
    p.filterEnvOctaves = 1.5f;
    p.filterEnv = {0.005f, 0.25f, 0.2f, 0.2f};
    p.keyTracking = 0.6f;
    p.vibratoCents = 16.0f;
    p.vibratoHz = 5.8f;
    p.amp = {0.008f, 0.4f, 0.75f, 0.12f};
    return p;
}

Patch PatchPresets::softLead() {
    Patch p;
    p.wave = Waveform::Triangle;
    p.wave2 = Waveform::Sine;
    p.wave2Level = 0.15f;
    p.wave2Semitones = 12.0f;
    p.noiseLevel = 0.03f;
    p.cutoff = 3200.0f;
    p.keyTracking = 0.5f;
    p.vibratoCents = 12.0f;
    p.vibratoHz = 5.0f;
    // The only preset that sets a vibrato delay; the others with vibrato keep the default.
    p.vibratoDelay = 0.35f;
    p.amp = {0.05f, 0.5f, 0.8f, 0.25f};
    return p;
}

Patch PatchPresets::brassStab() {
    Patch p;
    p.wave = Waveform::Saw;
    p.unison = 3;
    p.unisonCents = 10.0f;
    p.stereoWidth = 0.6f;
    p.cutoff = 900.0f;
    p.resonance = 0.1f;
    // Two octaves above 900 Hz is 3600 Hz.
    p.filterEnvOctaves = 2.0f;
    p.filterEnv = {0.01f, 0.15f, 0.2f, 0.1f};
    p.keyTracking = 0.4f;
    p.amp = {0.005f, 0.2f, 0.6f, 0.07f};
    return p;
}

} // namespace ob::synth
