// Floating-point sample storage for one or two channels.
#include "AudioBuffer.h"

#include "Pan.h"

#include <algorithm>

namespace ob::synth {

// Each channel has its own vector, all of equal length and starting silent; resize keeps those
// lengths equal.
AudioBuffer::AudioBuffer(int channels, std::size_t frames)
    : data_(static_cast<std::size_t>(channels), std::vector<float>(frames, 0.0f)) {}

void AudioBuffer::resize(std::size_t frames) {
    for (auto& samples : data_)
        samples.resize(frames, 0.0f);
}

void AudioBuffer::scale(float gain) {
    for (auto& samples : data_)
        for (float& s : samples)
            s *= gain;
}

// Adds to what is already there, so sounds can overlap, and drops whatever runs past the end: 300
// samples at offset 900 of 1000 frames mix only the first 100.
void AudioBuffer::addPanned(const float* mono, std::size_t count, std::size_t offset, float gain, float pan) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (offset >= frames()) return;
    const std::size_t n = std::min(count, frames() - offset);
    // With one channel, pan has no effect and the gain applies as given.
    if (channels() == 1) {
        float* out = data_[0].data() + offset;
        for (std::size_t i = 0; i < n; ++i)
            out[i] += mono[i] * gain;
        return;
    }
    const Pan weights = Pan::equalPower(pan);
    float* left = data_[0].data() + offset;
    float* right = data_[1].data() + offset;
    const float gl = gain * weights.left;
    const float gr = gain * weights.right;
    for (std::size_t i = 0; i < n; ++i) {
        left[i] += mono[i] * gl;
        right[i] += mono[i] * gr;
    }
}

std::vector<float> AudioBuffer::interleaved() const {
    const std::size_t n = frames();
    const std::size_t c = data_.size();
    std::vector<float> out(n * c);
    // Sample i of channel ch goes to i * c + ch, so in stereo the right sample of frame 3 lands at
    // index 7.
    for (std::size_t ch = 0; ch < c; ++ch)
        for (std::size_t i = 0; i < n; ++i)
            out[i * c + ch] = data_[ch][i];
    return out;
}

} // namespace ob::synth
