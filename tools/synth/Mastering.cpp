// The last steps before encoding: no DC, no clipping, consistent loudness, clean edges.
#include "Mastering.h"

#include "AudioBuffer.h"
#include "LoudnessMeter.h"
#include "OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ob::synth {

float Mastering::peak(const AudioBuffer& buffer) {
    float result = 0.0f;
    for (int c = 0; c < buffer.channels(); ++c)
        for (float s : buffer.channel(c))
            result = std::max(result, std::abs(s));
    return result;
}

// Pools the samples of all channels into one mean. The sum is a double because a float would lose
// small squares in a long buffer. An empty buffer gives 0.
float Mastering::rms(const AudioBuffer& buffer) {
    double sum = 0.0;
    std::size_t count = 0;
    for (int c = 0; c < buffer.channels(); ++c) {
        for (float s : buffer.channel(c))
            sum += static_cast<double>(s) * s;
        count += buffer.channel(c).size();
    }
    return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0.0f;
}

// Works in two steps: a high-pass takes out slow drift, then the mean that remains is subtracted.
// Each channel gets its own filter, since the filter carries state from sample to sample.
void Mastering::removeDc(AudioBuffer& buffer) {
    for (int c = 0; c < buffer.channels(); ++c) {
        auto& samples = buffer.channel(c);
        OnePoleFilter drift(18.0f);
        for (float& s : samples)
            s = drift.highPass(s);
        double mean = 0.0;
        for (float s : samples)
            mean += s;
        if (!samples.empty()) mean /= static_cast<double>(samples.size());
        for (float& s : samples)
            s -= static_cast<float>(mean);
    }
}

void Mastering::normalisePeak(AudioBuffer& buffer, float target) {
    const float p = peak(buffer);
    // A practically silent buffer is left alone; dividing by its peak would give a huge or
    // infinite gain.
    if (p > 1e-9f) buffer.scale(target / p);
}

void Mastering::normaliseRms(AudioBuffer& buffer, float target) {
    const float r = rms(buffer);
    if (r > 1e-9f) buffer.scale(target / r);
}

// Takes the RMS of consecutive 0.4 s windows over all channels and returns roughly the 90th
// percentile, so pauses do not pull the figure down and one burst in a long buffer does not set
// it. A last partial window is not counted.
float Mastering::loudness(const AudioBuffer& buffer) {
    const std::size_t window = SampleRate * 2 / 5;
    std::vector<float> levels;
    for (std::size_t start = 0; start + window <= buffer.frames(); start += window) {
        double sum = 0.0;
        for (int c = 0; c < buffer.channels(); ++c) {
            const float* samples = buffer.channel(c).data() + start;
            for (std::size_t i = 0; i < window; ++i)
                sum += static_cast<double>(samples[i]) * samples[i];
        }
        levels.push_back(static_cast<float>(
            std::sqrt(sum / static_cast<double>(window * static_cast<std::size_t>(buffer.channels())))));
    }
    // Shorter than one window: the RMS of the whole buffer stands in.
    if (levels.empty()) return rms(buffer);
    std::sort(levels.begin(), levels.end());
    // With 20 windows this is index 18, the second loudest; with one window it is index 0.
    return levels[levels.size() * 9 / 10];
}

void Mastering::normaliseLoudness(AudioBuffer& buffer, float target) {
    const float level = loudness(buffer);
    if (level > 1e-9f) buffer.scale(target / level);
}

// Works out the gain each frame needs and leaves the smoothing to applyLimiterGain(). The channels
// share one gain curve, set by the louder one, so limiting does not shift the stereo image.
void Mastering::limit(AudioBuffer& buffer, float ceiling, float attackSeconds, float releaseSeconds) {
    const std::size_t frames = buffer.frames();
    if (frames == 0) return;
    std::vector<float> gain(frames, 1.0f);
    for (int c = 0; c < buffer.channels(); ++c) {
        const auto& samples = buffer.channel(c);
        for (std::size_t i = 0; i < frames; ++i) {
            const float a = std::abs(samples[i]);
            // A hair under the exact ratio, so rounding in the multiply cannot land above.
            if (a > ceiling) gain[i] = std::min(gain[i], ceiling / a * 0.999999f);
        }
    }
    applyLimiterGain(buffer, gain, attackSeconds, releaseSeconds);
}

void Mastering::limitTruePeak(AudioBuffer& buffer, float ceiling, float attackSeconds, float releaseSeconds) {
    const std::size_t frames = buffer.frames();
    if (frames == 0) return;
    std::vector<float> gain(frames, 1.0f);
    // Scratch space, overwritten for each channel; gain keeps the lowest value across them.
    std::vector<float> peaks(frames);
    for (int c = 0; c < buffer.channels(); ++c) {
        LoudnessMeter::truePeakPerSample(buffer, c, peaks.data());
        // Half a percent under: the crest between two samples meets two slightly different gains.
        for (std::size_t i = 0; i < frames; ++i)
            if (peaks[i] > ceiling) gain[i] = std::min(gain[i], ceiling / peaks[i] * 0.995f);
    }
    applyLimiterGain(buffer, gain, attackSeconds, releaseSeconds);
}

// Expects one gain per frame, at most 1, and overwrites it with the smoothed curve.
void Mastering::applyLimiterGain(AudioBuffer& buffer, std::vector<float>& gain, float attackSeconds,
                                 float releaseSeconds) {
    const std::size_t frames = buffer.frames();
    // Backwards, the reduction each peak needs spreads ahead of it: the gain is already down when
    // the peak arrives. Forwards, it recovers slowly. Each pass only lowers the gain, so every
    // sample ends at or under the ceiling.
    const float attack = std::exp(-1.0f / std::max(1.0f, attackSeconds * SampleRate));
    // The lower bound of one sample, used for the attack too, lets a time of 0 through without
    // dividing by zero.
    const float release = std::exp(-1.0f / std::max(1.0f, releaseSeconds * SampleRate));
    float g = 1.0f;
    for (std::size_t i = frames; i-- > 0;) {
        // The distance from 1 shrinks by the factor attack at each step away from a peak. With
        // attack at 0.5, a peak needing 0.6 gives 0.8 one sample earlier and 0.9 two earlier.
        g = std::min(gain[i], 1.0f - (1.0f - g) * attack);
        gain[i] = g;
    }
    g = 1.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        g = std::min(gain[i], 1.0f - (1.0f - g) * release);
        gain[i] = g;
    }
    for (int c = 0; c < buffer.channels(); ++c) {
        auto& samples = buffer.channel(c);
        for (std::size_t i = 0; i < frames; ++i)
            samples[i] *= gain[i];
    }
}

// Alternates gain and limiting, because limiting takes away some of the loudness just added. It
// stops when within 0.05 LU or after six passes; the limiter is the last step to touch the audio,
// so the ceiling has priority over the target.
void Mastering::masterToLoudness(AudioBuffer& buffer, double lufs, double ceilingDecibels,
                                 float attackSeconds, float releaseSeconds) {
    const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDecibels / 20.0));
    for (int pass = 0; pass < 6; ++pass) {
        const double measured = LoudnessMeter::integrated(buffer);
        // Silence has no useful gain to reach the target, so it is left untouched.
        if (measured <= LoudnessMeter::Silence) return;
        const double missing = lufs - measured;
        // The first pass goes on even when the loudness already fits, so that the peaks are
        // limited at least once.
        if (pass > 0 && std::abs(missing) < 0.05) return;
        // Being 6 LU short gives a gain of about 2.
        buffer.scale(static_cast<float>(std::pow(10.0, missing / 20.0)));
        limitTruePeak(buffer, ceiling, attackSeconds, releaseSeconds);
    }
}

void Mastering::addAir(AudioBuffer& buffer, float shelfHz, float gainDecibels) {
    // The high-passed part is added on top of the signal, so highs gain the full amount and lows
    // stay near 1. For 6 dB this is about 1; a negative gain makes it a cut.
    const float extra = std::pow(10.0f, gainDecibels / 20.0f) - 1.0f;
    for (int c = 0; c < buffer.channels(); ++c) {
        OnePoleFilter split(shelfHz);
        for (float& s : buffer.channel(c))
            s += extra * split.highPass(s);
    }
}

void Mastering::fadeEdges(AudioBuffer& buffer, float inSeconds, float outSeconds) {
    const std::size_t frames = buffer.frames();
    // Both fades are clamped to the buffer; in a short one they may overlap and multiply. A length
    // of 0 skips its loop, and with it the division.
    const std::size_t in = std::min(frames, static_cast<std::size_t>(inSeconds * SampleRate));
    const std::size_t out = std::min(frames, static_cast<std::size_t>(outSeconds * SampleRate));
    for (int c = 0; c < buffer.channels(); ++c) {
        auto& samples = buffer.channel(c);
        for (std::size_t i = 0; i < in; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(in);
            samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
        }
        for (std::size_t i = 0; i < out; ++i) {
            // Counted back from the end: with out at 4, the last sample is scaled by about 0.15
            // and the fourth from last by 1.
            const double x = static_cast<double>(i + 1) / static_cast<double>(out);
            samples[frames - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
        }
    }
}

// Searches each channel backwards for its last sample above the threshold; the latest one found
// decides, so no channel loses its tail to a quieter one. If nothing exceeds the threshold, just
// the margin is kept.
void Mastering::trimTail(AudioBuffer& buffer, float threshold, float marginSeconds) {
    std::size_t last = 0;
    for (int c = 0; c < buffer.channels(); ++c) {
        const auto& samples = buffer.channel(c);
        for (std::size_t i = samples.size(); i-- > 0;) {
            if (std::abs(samples[i]) > threshold) {
                last = std::max(last, i);
                break;
            }
        }
    }
    const std::size_t keep =
        std::min(buffer.frames(), last + static_cast<std::size_t>(marginSeconds * SampleRate));
    buffer.resize(keep);
}

} // namespace ob::synth
