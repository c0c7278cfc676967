// Encodes a mastered asset so that its decoded sound keeps its true-peak limit: a lossy codec
// rings around sharp edges and lifts peaks by up to about a decibel, so the encoding is decoded,
// measured (TruePeakMeter) and, when it comes too close to the limit, made again a little quieter.
#pragma once

#include "OggWriter.h"

#include <optional>
#include <string>
#include <vector>

namespace ob::synth {

class AudioBuffer;

class AssetEncoder {
public:
    // Kept under the limit, so a meter that reads a little higher (ffmpeg's) finds it inside too.
    static constexpr double Margin = 0.2;

    struct Encoded {
        std::vector<unsigned char> bytes; // empty when the encoder failed (error says why)
        double truePeak = 0; // dBTP of the decoded bytes
        double gain = 0; // dB taken off the buffer to keep the limit (0 or less)
    };

    // `buffer` is turned down by what the limit needs. Without a limit (nullopt) it is encoded once.
    static Encoded encode(AudioBuffer& buffer, const OggTags& tags, double quality,
                          std::optional<double> maxTruePeak, std::string& error);
};

} // namespace ob::synth
