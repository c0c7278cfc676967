// Ping-pong echo: the input enters the left line, each line feeds the other.
#include "StereoDelay.h"

#include "AudioBuffer.h"
#include "OnePoleFilter.h"

#include <algorithm>

namespace ob::synth {

StereoDelay::StereoDelay(const DelaySettings& settings) : settings_(settings) {}

void StereoDelay::process(const std::vector<float>& send, AudioBuffer& out, float wet,
                          std::vector<float>* reverbSend, float toReverb) {
    // At least one sample, so that a tiny delay time still leaves a slot to read.
    const std::size_t length =
        std::max<std::size_t>(1, static_cast<std::size_t>(settings_.seconds * SampleRate));
    std::vector<float> leftLine(length, 0.0f);
    std::vector<float> rightLine(length, 0.0f);
    OnePoleFilter leftTone(settings_.toneHz);
    OnePoleFilter rightTone(settings_.toneHz);
    const std::size_t frames = std::min(send.size(), out.frames());
    float* left = out.channel(0).data();
    float* right = out.channels() > 1 ? out.channel(1).data() : left;
    std::size_t index = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        // Read before being overwritten, each slot holds what was written one full delay earlier.
        const float l = leftLine[index];
        const float r = rightLine[index];
        // Feedback applies only on the way from right back to left. With 0.375 s and 0.35, a click
        // sounds left at 0.375, right at 0.75 and left again at 1.125 s, now scaled by 0.35.
        leftLine[index] = leftTone.lowPass(send[n] + r * settings_.feedback);
        rightLine[index] = rightTone.lowPass(l);
        if (++index == length) index = 0;
        left[n] += l * wet;
        right[n] += r * wet;
        if (reverbSend) (*reverbSend)[n] += (l + r) * toReverb;
    }
}

} // namespace ob::synth
