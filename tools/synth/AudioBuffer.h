// Floating-point sample storage for one or two channels at the tool's fixed sample rate.
#pragma once

#include <cstddef>
#include <vector>

namespace ob::synth {

inline constexpr int SampleRate = 44100;

class AudioBuffer {
public:
    AudioBuffer(int channels, std::size_t frames);

    int channels() const { return static_cast<int>(data_.size()); }
    std::size_t frames() const { return data_.empty() ? 0 : data_[0].size(); }
    double seconds() const { return static_cast<double>(frames()) / SampleRate; }

    std::vector<float>& channel(int index) { return data_[static_cast<std::size_t>(index)]; }
    const std::vector<float>& channel(int index) const { return data_[static_cast<std::size_t>(index)]; }

    // Cuts or extends (with silence) to the given length.
    void resize(std::size_t frames);
    void scale(float gain);
    // Adds a mono signal at an offset with an equal-power pan (-1 left .. 1 right).
    void addPanned(const float* mono, std::size_t count, std::size_t offset, float gain, float pan);

    // Samples interleaved frame by frame, as encoders want them.
    std::vector<float> interleaved() const;

private:
    std::vector<std::vector<float>> data_;
};

} // namespace ob::synth
