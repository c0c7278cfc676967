// A subtractive/FM synthesiser voice that renders whole notes into a mix: the bass, pads,
// arpeggios and leads of the music, and many tonal parts of the sound effects.
#pragma once

#include "Envelope.h"
#include "Oscillator.h"
#include "RandomSource.h"
#include "StateVariableFilter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ob::synth {

class AudioBuffer;

struct Patch {
    Waveform wave = Waveform::Saw;
    float pulseWidth = 0.5f;
    int unison = 1; // detuned copies of the main oscillator, for width and shimmer
    float unisonCents = 0.0f; // detune between the outermost copies
    float stereoWidth = 0.0f; // 0 keeps copies centred, 1 spreads them to the speakers
    Waveform wave2 = Waveform::Sine;
    float wave2Level = 0.0f;
    float wave2Semitones = 0.0f;
    float wave2Cents = 0.0f;
    float subLevel = 0.0f; // a sine an octave below for weight
    float noiseLevel = 0.0f; // breath or grit, follows the filter like the tone
    // Phase modulation of a sine carrier: depth falls from fmIndex to fmSustain over fmDecay.
    // Used instead of the main waveform when fmIndex > 0 (bells, electric pianos, plucks).
    float fmRatio = 1.0f;
    float fmIndex = 0.0f;
    float fmSustain = 0.0f;
    float fmDecay = 0.3f;
    EnvelopeShape amp;
    FilterMode filterMode = FilterMode::LowPass;
    float cutoff = 16000.0f;
    float resonance = 0.0f;
    float filterEnvOctaves = 0.0f; // how far the filter envelope opens the cutoff
    EnvelopeShape filterEnv{0.002f, 0.25f, 0.0f, 0.2f};
    float keyTracking = 0.5f; // 1: the cutoff follows the note exactly
    float vibratoCents = 0.0f;
    float vibratoHz = 5.5f;
    float vibratoDelay = 0.3f; // vibrato fades in after this long, as a player would do it
    float pitchDropSemitones = 0.0f;
    float pitchDropSeconds = 0.03f;
    float drive = 0.0f; // soft saturation, warmer and louder
};

struct Note {
    double start = 0.0; // seconds
    double length = 0.1; // held time in seconds, the release follows
    float pitch = 60.0f; // MIDI note, fractions allowed
    float velocity = 1.0f;
    float pan = 0.0f;
    float brightness = 1.0f; // cutoff multiplier at the start of the note ...
    float brightnessEnd = 1.0f; // ... and at its end, for sweeps across a section
    float glideFrom = 0.0f; // when not 0, the pitch slides in from this MIDI note
};

// Where a note goes: the dry mix plus sends to the shared effects; an optional gain curve (one
// value per sample) pumps the note with the kick drum.
struct Destination {
    AudioBuffer* mix = nullptr;
    std::vector<float>* reverbSend = nullptr;
    float reverbLevel = 0.0f;
    std::vector<float>* delaySend = nullptr;
    float delayLevel = 0.0f;
    const std::vector<float>* duck = nullptr;
};

class Instrument {
public:
    Instrument(const Patch& patch, std::uint64_t seed);

    const Patch& patch() const { return patch_; }
    // Scales the patch so that the loudest moment of a held note at `pitch` has an RMS of 1:
    // afterwards a note's velocity is its level, whatever the waveform, filter or envelope, so
    // mixes can be balanced by numbers.
    void calibrate(float pitch);
    void play(const Note& note, const Destination& destination);

private:
    // The stages of a note, in order; each works on the note's own buffers (left_, right_).
    void tracePitch(const Note& note, std::size_t count);
    void renderFm(std::size_t count);
    void renderUnison(std::size_t count, bool stereo);
    void addCentredLayers(std::size_t count, bool stereo);
    void shape(const Note& note, std::size_t count, std::size_t releaseAt, bool stereo);
    void mixInto(const Note& note, const Destination& destination, std::size_t offset, std::size_t count,
                 bool stereo);
    void send(std::vector<float>* target, float amount, std::size_t offset, std::size_t count,
              bool stereo) const;

    Patch patch_;
    RandomSource random_;
    float normal_ = 1.0f;
    std::vector<float> increments_;
    std::vector<float> left_;
    std::vector<float> right_;
};

} // namespace ob::synth
