// Attack-decay-sustain-release level curves; every sound starts and ends on one, so none clicks.
#pragma once

#include <cstddef>

namespace ob::synth {

// Times in seconds. Attack is a straight ramp; decay and release fall like a capacitor, their
// times being the time constant (about a third of the audible fall, down to -60 dB in ~7x).
struct EnvelopeShape {
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 1.0f;
    float release = 0.05f;

    // How long a note held for `held` seconds sounds, release tail included.
    float length(float held) const;
};

class Envelope {
public:
    explicit Envelope(const EnvelopeShape& shape);

    // Level for the next sample; the note is released after `releaseAt` samples.
    float next() {
        if (position_++ >= releaseAt_ && stage_ < Stage::Release) stage_ = Stage::Release;
        switch (stage_) {
        case Stage::Attack:
            level_ += attackStep_;
            if (level_ >= 1.0f) {
                level_ = 1.0f;
                stage_ = Stage::Decay;
            }
            break;
        case Stage::Decay:
            level_ = sustain_ + (level_ - sustain_) * decayCoefficient_;
            break;
        case Stage::Release:
            // Aiming a little below zero reaches silence in finite time instead of creeping
            // towards it and being cut, which would click.
            level_ = -0.001f + (level_ + 0.001f) * releaseCoefficient_;
            if (level_ <= 0.0f) {
                level_ = 0.0f;
                stage_ = Stage::Done;
            }
            break;
        case Stage::Done:
            break;
        }
        return level_;
    }
    void setReleaseAt(std::size_t sample) { releaseAt_ = sample; }
    bool finished() const { return stage_ == Stage::Done; }

private:
    enum class Stage { Attack, Decay, Release, Done };

    Stage stage_ = Stage::Attack;
    float level_ = 0.0f;
    float attackStep_;
    float decayCoefficient_;
    float releaseCoefficient_;
    float sustain_;
    std::size_t position_ = 0;
    std::size_t releaseAt_ = static_cast<std::size_t>(-1);
};

} // namespace ob::synth
