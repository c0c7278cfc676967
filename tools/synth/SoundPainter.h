// A small toolbox for sound effects: layered tones, filtered noise and crackle on one mono
// canvas, then finishing touches (room, echo, saturation, level, clean edges).
#pragma once

#include "AudioBuffer.h"
#include "Oscillator.h"
#include "RandomSource.h"
#include "StateVariableFilter.h"

#include <cstdint>
#include <vector>

namespace ob::synth {

// A tone whose pitch glides from `from` to `to` (in equal steps of pitch when glide is 1; below
// 1 the change comes early, above 1 late). Amplitude: linear attack, then an exponential fall
// with time constant `decay` (0 holds), and always a short fade at the end so nothing clicks.
struct Tone {
    double start = 0.0;
    double length = 0.2;
    float from = 440.0f;
    float to = 440.0f;
    float glide = 1.0f;
    Waveform wave = Waveform::Sine;
    float pulseWidth = 0.5f;
    float level = 1.0f;
    float attack = 0.002f;
    float decay = 0.0f;
    float fadeOut = 0.01f;
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    float fmRatio = 0.0f; // with fmIndex > 0 the tone is a phase-modulated sine
    float fmIndex = 0.0f;
    float cutoff = 0.0f; // low-pass from cutoff to cutoffTo; 0 leaves the tone unfiltered
    float cutoffTo = 0.0f;
    float resonance = 0.0f;
};

// Filtered noise, its filter sweeping from `from` to `to` Hz. grainHz > 0 holds each random
// value for a while: a rougher, crunchier noise for explosions.
struct Noise {
    double start = 0.0;
    double length = 0.2;
    FilterMode mode = FilterMode::LowPass;
    float from = 8000.0f;
    float to = 8000.0f;
    float resonance = 0.1f;
    float level = 1.0f;
    float attack = 0.001f;
    float decay = 0.0f;
    float fadeOut = 0.01f;
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;
    float grainHz = 0.0f;
};

class SoundPainter {
public:
    SoundPainter(double seconds, std::uint64_t seed);

    void tone(const Tone& tone);
    void noise(const Noise& noise);
    // Random tiny pops spread over a stretch, like burning debris or sparks.
    void crackle(double start, double length, float perSecond, float level, float brightnessHz);

    void saturate(float drive);
    void echo(float seconds, float feedback, float wet);
    void room(float decaySeconds, float wet);

    // Peak-normalised, and turned down if its average level would still be overbearing. The
    // default peak leaves room for the encoder, whose output can overshoot its input a little.
    AudioBuffer finish(float peak = 0.8f, float maxRms = 0.2f);
    // A seamless loop of loopSeconds taken after a settling pre-roll, its end cross-faded into
    // its start.
    AudioBuffer finishLoop(double preRollSeconds, double loopSeconds, double crossfadeSeconds,
                           float peak = 0.8f, float maxRms = 0.2f);

    RandomSource& random() { return random_; }

private:
    std::vector<float> samples_;
    RandomSource random_;
};

} // namespace ob::synth
