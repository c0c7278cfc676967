#include "AssetEncoder.h"

#include "AudioBuffer.h"
#include "TruePeakMeter.h"

#include <cmath>
#include <optional>

namespace ob::synth {

AssetEncoder::Encoded AssetEncoder::encode(AudioBuffer& buffer, const OggTags& tags, double quality,
                                           std::optional<double> maxTruePeak, std::string& error) {
    Encoded result;
    // Each pass lowers the level by what the last one was over; the codec's lift hardly changes
    // with the level, so a second pass lands inside and a third is there only for safety.
    for (int pass = 0; pass < 4; ++pass) {
        result.bytes = OggWriter::encode(buffer, tags, quality, error);
        if (result.bytes.empty() || !maxTruePeak) return result;
        const std::optional<AudioBuffer> decoded = OggWriter::decode(result.bytes, error);
        if (!decoded) {
            result.bytes.clear();
            return result;
        }
        result.truePeak = TruePeakMeter::decibels(*decoded);
        const double over = result.truePeak - (*maxTruePeak - Margin);
        if (over <= 0) return result;
        // A hair more than the excess, so that rounding in the codec cannot leave it just over.
        const double step = over + 0.02;
        buffer.scale(static_cast<float>(std::pow(10.0, -step / 20.0)));
        result.gain -= step;
    }
    error = "the true peak stays above " + std::to_string(*maxTruePeak - Margin) + " dBTP after encoding";
    result.bytes.clear();
    return result;
}

} // namespace ob::synth
