// Band-limited oscillators; saw and pulse edges are smoothed with polynomial steps so high notes
// do not alias into out-of-tune whistles.
#include "Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ob::synth {

// Turns a running phase, counted in cycles, into samples taken from a shared sine table or from
// shapes computed directly. Block rendering picks the waveform once and then runs a loop compiled
// for it, adding to what the outputs already hold. The phase is kept between calls, so each block
// continues where the previous one stopped.
const std::array<float, Oscillator::TableSize + 2> Oscillator::sineTable_ = [] {
    std::array<float, TableSize + 2> table{};
    // A phase of exactly 1 makes sine() read entries 4096 and 4097, so both must be filled.
    for (int i = 0; i <= TableSize + 1; ++i)
        table[static_cast<std::size_t>(i)] =
            static_cast<float>(std::sin(2.0 * std::numbers::pi * i / TableSize));
    return table;
}();

Oscillator::Oscillator(Waveform waveform, float phase) : waveform_(waveform), phase_(0.0f) {
    setPhase(phase);
}

void Oscillator::setPulseWidth(float width) {
    width_ = std::clamp(width, 0.05f, 0.95f);
}

void Oscillator::setPhase(float phase) {
    phase_ = wrap(phase);
}

template <Waveform W>
void Oscillator::addBlockAs(const float* increments, float ratio, std::size_t count, float* left,
                            float gainLeft, float* right, float gainRight) {
    float phase = phase_;
    for (std::size_t i = 0; i < count; ++i) {
        const float increment = increments[i] * ratio;
        const float value = valueAt(W, phase, increment, width_);
        left[i] += value * gainLeft;
        if (right) right[i] += value * gainRight;
        phase += increment;
        // One subtraction is enough while increments stay between 0 and 1: 0.9 + 0.3 = 1.2 becomes
        // 0.2.
        if (phase >= 1.0f) phase -= 1.0f;
    }
    phase_ = wrap(phase);
}

void Oscillator::addBlock(const float* increments, float ratio, std::size_t count, float* left,
                          float gainLeft, float* right, float gainRight) {
    switch (waveform_) {
    case Waveform::Sine:
        addBlockAs<Waveform::Sine>(increments, ratio, count, left, gainLeft, right, gainRight);
        break;
    case Waveform::Triangle:
        addBlockAs<Waveform::Triangle>(increments, ratio, count, left, gainLeft, right, gainRight);
        break;
    case Waveform::Saw:
        addBlockAs<Waveform::Saw>(increments, ratio, count, left, gainLeft, right, gainRight);
        break;
    case Waveform::Square:
        addBlockAs<Waveform::Square>(increments, ratio, count, left, gainLeft, right, gainRight);
        break;
    case Waveform::Pulse:
        addBlockAs<Waveform::Pulse>(increments, ratio, count, left, gainLeft, right, gainRight);
        break;
    }
}

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float Oscillator::noteFrequency(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

} // namespace ob::synth
