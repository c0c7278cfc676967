// Band-limited oscillators: the raw tones every instrument and effect starts from.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace ob::synth {

enum class Waveform { Sine, Triangle, Saw, Square, Pulse };

class Oscillator {
public:
    explicit Oscillator(Waveform waveform = Waveform::Sine, float phase = 0.0f);

    void setWaveform(Waveform waveform) { waveform_ = waveform; }
    // Duty cycle of Pulse, 0.05 .. 0.95.
    void setPulseWidth(float width);
    void setPhase(float phase);
    float phase() const { return phase_; }

    // One sample; increment is frequency / sample rate (cycles per sample).
    float next(float increment) {
        const float value = valueAt(waveform_, phase_, increment, width_);
        advance(increment);
        return value;
    }
    // Adds `count` samples, each at increments[i] * ratio, into left (times gainLeft) and, when
    // given, right (times gainRight). The waveform is chosen once per block, not per sample:
    // this loop is where the music spends most of its time.
    void addBlock(const float* increments, float ratio, std::size_t count, float* left, float gainLeft,
                  float* right, float gainRight);

    // sin(2 pi phase) from a table: the tool evaluates hundreds of millions of these.
    static float sine(float phase) {
        const float position = wrap(phase) * static_cast<float>(TableSize);
        const std::size_t index = static_cast<std::size_t>(position);
        const float fraction = position - static_cast<float>(index);
        const float a = sineTable_[index];
        const float b = sineTable_[index + 1];
        return a + (b - a) * fraction;
    }
    // The fractional part, in [0, 1]. Truncation is much cheaper than floor on baseline x86-64,
    // and phases here are never large enough for it to lose precision.
    static float wrap(float phase) {
        const float w = phase - static_cast<float>(static_cast<long>(phase));
        return w < 0.0f ? w + 1.0f : w;
    }
    // Hertz of a MIDI note number (69 = A 440), fractional notes allowed.
    static float noteFrequency(float midiNote);

private:
    static constexpr int TableSize = 4096;
    // Two guard entries past the end: wrap() may return exactly 1 after rounding.
    static const std::array<float, TableSize + 2> sineTable_;

    template <Waveform W>
    void addBlockAs(const float* increments, float ratio, std::size_t count, float* left, float gainLeft,
                    float* right, float gainRight);
    static float polyStep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }
    static float valueAt(Waveform waveform, float t, float increment, float width) {
        const float dt = std::min(std::abs(increment), 0.5f);
        switch (waveform) {
        case Waveform::Sine:
            return sine(t);
        case Waveform::Triangle:
            return 1.0f - 4.0f * std::abs(t - 0.5f);
        case Waveform::Saw:
            return 2.0f * t - 1.0f - polyStep(t, dt);
        case Waveform::Square:
        case Waveform::Pulse: {
            const float w = waveform == Waveform::Square ? 0.5f : width;
            float value = t < w ? 1.0f : -1.0f;
            value += polyStep(t, dt);
            float falling = t + 1.0f - w;
            if (falling >= 1.0f) falling -= 1.0f;
            // A narrow pulse spends more time low than high; removing that offset keeps each
            // note's envelope from thumping at sub-audio rate.
            return value - polyStep(falling, dt) - (2.0f * w - 1.0f);
        }
        }
        return 0.0f;
    }
    void advance(float increment) {
        phase_ += increment;
        if (phase_ >= 1.0f || phase_ < 0.0f) phase_ = wrap(phase_);
    }

    Waveform waveform_;
    float phase_;
    float width_ = 0.5f;
};

} // namespace ob::synth
