// K-weighting filters, block gating and four-times oversampling, after the recommendation.
#include "LoudnessMeter.h"

#include "AudioBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace ob::synth {

namespace {

// One second-order section in direct form I, in double precision: the shelving stage has a gain
// of about 4 dB and the high-pass sits at 38 Hz, where single precision would drift.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K-weighting curve, formed for the sample rate from their analogue
// prototypes (a high shelf modelling the head, and a high-pass), as the recommendation defines
// them at 48 kHz.
std::array<Biquad, 2> kWeighting(double rate) {
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double shelfQ = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + shelfK / shelfQ + shelfK * shelfK;
    const Biquad shelf{(vh + vb * shelfK / shelfQ + shelfK * shelfK) / a0, 2.0 * (shelfK * shelfK - vh) / a0,
                       (vh - vb * shelfK / shelfQ + shelfK * shelfK) / a0, 2.0 * (shelfK * shelfK - 1.0) / a0,
                       (1.0 - shelfK / shelfQ + shelfK * shelfK) / a0};
    const double passK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double passQ = 0.5003270373238773;
    const double p0 = 1.0 + passK / passQ + passK * passK;
    const Biquad highPass{1.0, -2.0, 1.0, 2.0 * (passK * passK - 1.0) / p0,
                          (1.0 - passK / passQ + passK * passK) / p0};
    return {shelf, highPass};
}

double blockLoudness(double meanSquare) {
    return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-30));
}

constexpr int Oversampling = 4;
constexpr int TapsPerPhase = 12;

// A windowed-sinc interpolator: phase p gives the value p/4 of the way from a sample to the next.
const std::array<std::array<double, TapsPerPhase>, Oversampling>& interpolator() {
    static const auto phases = [] {
        std::array<std::array<double, TapsPerPhase>, Oversampling> h{};
        for (int p = 0; p < Oversampling; ++p) {
            double sum = 0;
            for (int k = 0; k < TapsPerPhase; ++k) {
                // Tap k weighs the sample k - 5 away; t is its distance from the point phase p makes.
                const double t =
                    static_cast<double>(k - TapsPerPhase / 2 + 1) - static_cast<double>(p) / Oversampling;
                const double sinc = t == 0.0 ? 1.0 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
                const double x = (t + TapsPerPhase / 2.0) / TapsPerPhase; // 0..1 across the taps
                const double window = 0.42 - 0.5 * std::cos(2 * std::numbers::pi * x) +
                                      0.08 * std::cos(4 * std::numbers::pi * x);
                h[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = sinc * window;
                sum += sinc * window;
            }
            for (double& tap : h[static_cast<std::size_t>(p)])
                tap /= sum;
        }
        return h;
    }();
    return phases;
}

} // namespace

double LoudnessMeter::decibels(double linear) {
    return linear > 1e-12 ? 20.0 * std::log10(linear) : -240.0;
}

double LoudnessMeter::integrated(const AudioBuffer& buffer) {
    const std::size_t frames = buffer.frames();
    if (frames == 0) return Silence;
    // Squares of the weighted signal, summed over the channels (front left and right weigh 1).
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < buffer.channels(); ++c) {
        auto filters = kWeighting(SampleRate);
        const auto& samples = buffer.channel(c);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = filters[1].process(filters[0].process(samples[i]));
            power[i] += y * y;
        }
    }
    const std::size_t block = SampleRate * 4 / 10;
    const std::size_t hop = SampleRate / 10;
    std::vector<double> blocks;
    if (frames < block) {
        double sum = 0;
        for (double p : power)
            sum += p;
        blocks.push_back(sum / static_cast<double>(frames));
    } else {
        // A running sum over the block, moved a hop at a time.
        std::vector<double> prefix(frames + 1, 0.0);
        for (std::size_t i = 0; i < frames; ++i)
            prefix[i + 1] = prefix[i] + power[i];
        for (std::size_t start = 0; start + block <= frames; start += hop)
            blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double z : blocks)
            if (blockLoudness(z) > gate) sum += z, ++count;
        return count ? sum / count : -1.0;
    };
    const double ungated = gatedMean(Silence);
    if (ungated < 0) return Silence;
    const double relative = gatedMean(blockLoudness(ungated) - 10.0);
    return blockLoudness(relative < 0 ? ungated : relative);
}

void LoudnessMeter::truePeakPerSample(const AudioBuffer& buffer, int channel, float* out) {
    const auto& samples = buffer.channel(channel);
    const auto& h = interpolator();
    const auto n = static_cast<std::ptrdiff_t>(samples.size());
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        double highest = std::abs(samples[static_cast<std::size_t>(i)]);
        for (int p = 1; p < Oversampling; ++p) {
            double y = 0;
            for (int k = 0; k < TapsPerPhase; ++k) {
                const std::ptrdiff_t at = i + k - TapsPerPhase / 2 + 1;
                if (at >= 0 && at < n)
                    y += h[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] *
                         samples[static_cast<std::size_t>(at)];
            }
            highest = std::max(highest, std::abs(y));
        }
        out[i] = static_cast<float>(highest);
    }
}

float LoudnessMeter::truePeak(const AudioBuffer& buffer) {
    float highest = 0;
    std::vector<float> peaks(buffer.frames());
    for (int c = 0; c < buffer.channels(); ++c) {
        truePeakPerSample(buffer, c, peaks.data());
        for (float p : peaks)
            highest = std::max(highest, p);
    }
    return highest;
}

} // namespace ob::synth
