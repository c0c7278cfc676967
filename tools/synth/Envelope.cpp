// Attack-decay-sustain-release level curves.
#include "Envelope.h"

#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace ob::synth {

namespace {

// Turns envelope times into per-sample steps and multipliers, and into the length to reserve for a
// note; times under 0.5 ms are raised to that, so a zero never becomes a divisor.
float coefficient(float seconds) {
    const float samples = std::max(seconds, 0.0005f) * static_cast<float>(SampleRate);
    return std::exp(-1.0f / samples);
}

} // namespace

// From full level, release reaches zero after ln(1001), about 6.9 time constants, so seven cover
// any release of 0.5 ms or more.
float EnvelopeShape::length(float held) const {
    return std::max(held, attack) + release * 7.0f + 0.002f;
}

Envelope::Envelope(const EnvelopeShape& shape)
    : attackStep_(1.0f / (std::max(shape.attack, 0.0005f) * static_cast<float>(SampleRate))),
      decayCoefficient_(coefficient(shape.decay)), releaseCoefficient_(coefficient(shape.release)),
      sustain_(std::clamp(shape.sustain, 0.0f, 1.0f)) {}

} // namespace ob::synth
