// A stereo room: gives the music its space and glues instruments together.
#pragma once

#include <cstddef>
#include <vector>

namespace ob::synth {

class AudioBuffer;

struct ReverbSettings {
    float decaySeconds = 2.5f; // time for the tail to fall by 60 dB
    float sizeSeconds = 0.045f; // the shortest delay line; larger sounds like a bigger hall
    float damping = 6000.0f; // highs above this fade faster, as in a real room
    float preDelaySeconds = 0.02f;
};

class Reverb {
public:
    explicit Reverb(const ReverbSettings& settings);

    // Feeds the mono send through the room and adds the stereo result, scaled by wet, to out.
    void process(const std::vector<float>& send, AudioBuffer& out, float wet);

private:
    static constexpr int Lines = 16;

    struct Line {
        std::vector<float> samples;
        std::size_t mask = 0;
        std::size_t length = 0;
        std::size_t write = 0;
        float gain = 0.0f;
        float damped = 0.0f;
    };
    struct Diffuser {
        std::vector<float> samples;
        std::size_t index = 0;
    };

    ReverbSettings settings_;
    Line lines_[Lines];
    Diffuser diffusers_[4];
    float dampingCoefficient_;
};

} // namespace ob::synth
