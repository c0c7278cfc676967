// A sixteen-line feedback delay network behind a chain of diffusing all-passes. The all-passes
// smear each input into a dense cloud before it enters the loop, so the tail does not flutter.
#include "Reverb.h"

#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ob::synth {

namespace {

// Adds a reverberant tail to a buffer, one sample at a time. The delayed send passes through four
// all-passes in series, then enters sixteen delay lines whose damped outputs are mixed and fed
// back into all of them. The constructor fixes lengths and gains from the settings; the line
// contents and filter states persist across process calls, so a later call still carries the
// earlier tail.
bool isPrime(std::size_t n) {
    if (n < 2) return false;
    for (std::size_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// Prime lengths share no common period, so the lines' echoes never pile up on one another.
std::size_t primeAtLeast(std::size_t n) {
    while (!isPrime(n))
        ++n;
    return n;
}

// The result is strictly greater than n, so 1024 gives 2048. A power of two lets the line
// positions wrap with a mask.
std::size_t powerOfTwoAbove(std::size_t n) {
    std::size_t size = 1;
    while (size <= n)
        size <<= 1;
    return size;
}

} // namespace

Reverb::Reverb(const ReverbSettings& settings) : settings_(settings), dampingCoefficient_(1.0f) {
    const float rate = static_cast<float>(SampleRate);
    for (int i = 0; i < Lines; ++i) {
        // Spread lengths over a bit more than an octave on a gentle curve.
        const float ratio = std::pow(2.3f, static_cast<float>(i) / (Lines - 1));
        // The default size of 0.045 s spreads the lines from 0.045 s to about 0.1035 s.
        const std::size_t length =
            primeAtLeast(static_cast<std::size_t>(settings.sizeSeconds * ratio * rate));
        Line& line = lines_[i];
        line.length = length;
        const std::size_t size = powerOfTwoAbove(length);
        line.samples.assign(size, 0.0f);
        line.mask = size - 1;
        // Longer lines lose more per pass, so all fade at the same rate. A 0.05 s line with a 2.5
        // s decay makes 50 passes of -1.2 dB each, a gain of about 0.871.
        line.gain = std::pow(10.0f, -3.0f * static_cast<float>(length) / (rate * settings.decaySeconds));
    }
    const float diffuserSeconds[4] = {0.0047f, 0.0071f, 0.0113f, 0.0167f};
    for (int i = 0; i < 4; ++i)
        diffusers_[i].samples.assign(primeAtLeast(static_cast<std::size_t>(diffuserSeconds[i] * rate)), 0.0f);
    dampingCoefficient_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * settings.damping / rate);
}

void Reverb::process(const std::vector<float>& send, AudioBuffer& out, float wet) {
    const std::size_t frames = std::min(send.size(), out.frames());
    const std::size_t preDelay = static_cast<std::size_t>(settings_.preDelaySeconds * SampleRate);
    float* left = out.channel(0).data();
    float* right = out.channels() > 1 ? out.channel(1).data() : left;
    const float outputGain = wet * 0.25f;
    constexpr float diffusion = 0.62f;
    const float householder = 2.0f / Lines;
    float taps[Lines];

    for (std::size_t n = 0; n < frames; ++n) {
        // The test must come first, as the unsigned subtraction would wrap around.
        float x = n >= preDelay ? send[n - preDelay] : 0.0f;
        for (Diffuser& d : diffusers_) {
            float& stored = d.samples[d.index];
            const float delayed = stored;
            const float v = x + diffusion * delayed;
            stored = v;
            x = delayed - diffusion * v;
            if (++d.index == d.samples.size()) d.index = 0;
        }

        float sum = 0.0f;
        for (int i = 0; i < Lines; ++i) {
            Line& line = lines_[i];
            // Unsigned wrap plus the mask finds the slot: write 0, length 5 and mask 7 give 3.
            const float raw = line.samples[(line.write - line.length) & line.mask];
            line.damped += dampingCoefficient_ * (raw - line.damped);
            taps[i] = line.damped * line.gain;
            sum += taps[i];
        }
        // All taps must be read before any line is written, since each line receives the whole
        // sum. Sixteen taps of 1 give a feedback of 2, so each returns as -1: mixing changes signs
        // but adds no energy.
        const float feedback = sum * householder;
        float l = 0.0f;
        float r = 0.0f;
        for (int i = 0; i < Lines; ++i) {
            Line& line = lines_[i];
            const float sign = (i & 2) ? -1.0f : 1.0f;
            line.samples[line.write] = taps[i] - feedback + x * sign;
            line.write = (line.write + 1) & line.mask;
            if (i & 1)
                r += taps[i] * sign;
            else
                l += taps[i] * sign;
        }
        // For mono, both pointers are the same, so the two sides are folded into one sample.
        if (right != left) {
            left[n] += l * outputGain;
            right[n] += r * outputGain;
        } else {
            left[n] += (l + r) * 0.7f * outputGain;
        }
    }
}

} // namespace ob::synth
