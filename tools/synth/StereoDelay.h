// A tempo-locked echo that bounces between the speakers, widening arpeggios and leads.
#pragma once

#include <vector>

namespace ob::synth {

class AudioBuffer;

struct DelaySettings {
    float seconds = 0.375f;
    float feedback = 0.35f;
    float toneHz = 4500.0f; // each repeat is darker than the last, like tape
};

class StereoDelay {
public:
    explicit StereoDelay(const DelaySettings& settings);

    // Adds the echoes of the mono send to out (scaled by wet) and, scaled by toReverb, to the
    // reverb send, so echoes sit in the same room as the dry sound.
    void process(const std::vector<float>& send, AudioBuffer& out, float wet, std::vector<float>* reverbSend,
                 float toReverb);

private:
    DelaySettings settings_;
};

} // namespace ob::synth
