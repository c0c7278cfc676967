// Reads written files back through the decoder and prints their vital statistics.
#include "AssetReport.h"

#include "AudioBuffer.h"
#include "LoudnessMeter.h"
#include "LoudnessTargets.h"
#include "TruePeakMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sndfile.h>
#include <vector>

namespace ob::synth {

namespace {

// Levels at or below 1e-12, silence included, read as -240 dB, which avoids the logarithm of zero.
// A level of 0.5 gives about -6.0.
float decibels(double level) {
    return level > 1e-12 ? static_cast<float>(20.0 * std::log10(level)) : -240.0f;
}

} // namespace

// Reads the file in blocks of 4096 frames, gathering sums and the peak on the way, and keeps a
// copy split by channel for the loudness and true-peak meters, which need the whole sound.
bool AssetReport::print(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read (%s)\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    const char* title = sf_get_string(file, SF_STR_TITLE);
    // Copied because the title's text belongs to the open file and is not valid after sf_close.
    const std::string name = title ? title : "";
    const int channels = std::max(1, info.channels);
    std::vector<float> block(static_cast<std::size_t>(4096 * channels));
    AudioBuffer decoded(channels, static_cast<std::size_t>(std::max<sf_count_t>(0, info.frames)));
    double sum = 0.0;
    std::vector<double> dc(static_cast<std::size_t>(channels), 0.0);
    double peak = 0.0;
    long long invalid = 0;
    long long frames = 0;
    for (;;) {
        const sf_count_t n = sf_readf_float(file, block.data(), 4096);
        if (n <= 0) break;
        for (sf_count_t i = 0; i < n * channels; ++i) {
            const float s = block[static_cast<std::size_t>(i)];
            // Samples arrive interleaved: in stereo, with 4096 frames already read, i = 5 is frame
            // 4098, channel 1.
            const auto at = static_cast<std::size_t>(frames + i / channels);
            // The copy is sized from the header's frame count, so frames beyond it are left out of
            // the copy but still counted in the statistics.
            if (at < decoded.frames()) decoded.channel(static_cast<int>(i % channels))[at] = s;
            if (!std::isfinite(s)) {
                ++invalid;
                // One NaN or infinity would spoil the running sums, so it is only counted, and
                // that count fails the file.
                continue;
            }
            sum += static_cast<double>(s) * s;
            dc[static_cast<std::size_t>(i % channels)] += s;
            peak = std::max(peak, static_cast<double>(std::abs(s)));
        }
        frames += n;
    }
    sf_close(file);
    // At least 1, so an empty file divides by one rather than zero; it fails later on frames > 0.
    const double count = static_cast<double>(std::max<long long>(1, frames));
    double offset = 0.0;
    // The worst channel counts, by absolute mean, so offsets of +0.01 and -0.01 do not cancel out.
    for (double d : dc)
        offset = std::max(offset, std::abs(d / count));
    const double rms = std::sqrt(sum / (count * channels));
    // The peak must stay strictly below full scale, and a missing or empty title fails too.
    bool ok = invalid == 0 && peak < 1.0 && offset < 0.002 && frames > 0 && !name.empty();
    const double lufs = LoudnessMeter::integrated(decoded);
    const double truePeak = TruePeakMeter::decibels(decoded);
    const auto range = LoudnessTargets::forAsset(path);
    // An asset without a target passes here; otherwise loudness may miss by the tolerance either
    // way, while true peak has only an upper bound.
    const bool inRange =
        !range || (std::abs(lufs - range->lufs) <= range->tolerance && truePeak <= range->maxTruePeak);
    ok = ok && inRange;
    std::printf("%-48s %7.2f s  %d ch  peak %6.1f dBFS  rms %6.1f dBFS  %6.1f LUFS  %6.2f dBTP  dc %.5f  %s  "
                "\"%s\"\n",
                path.c_str(), static_cast<double>(frames) / info.samplerate, channels,
                static_cast<double>(decibels(peak)), static_cast<double>(decibels(rms)), lufs, truePeak,
                offset, ok ? "ok" : "CHECK", name.c_str());
    if (range && !inRange)
        std::printf("    out of range: wants %.1f LUFS within %.1f LU and at most %.1f dBTP\n", range->lufs,
                    range->tolerance, range->maxTruePeak);
    return ok;
}

} // namespace ob::synth
