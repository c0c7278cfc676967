// Encodes a buffer as an OGG Vorbis file with its display title, byte for byte the same on every
// build, and decodes such bytes again, as a player will hear them.
#pragma once

#include "AudioBuffer.h"

#include <optional>
#include <string>
#include <vector>

namespace ob::synth {

struct OggTags {
    std::string title;
    std::string artist;
};

class OggWriter {
public:
    // Encodes to memory. quality 0 (smallest) .. 1 (best). Returns an empty vector and sets error
    // when the encoder refuses.
    static std::vector<unsigned char> encode(const AudioBuffer& buffer, const OggTags& tags, double quality,
                                             std::string& error);
    // The samples of encoded bytes; nullopt, with error set, when they do not decode.
    static std::optional<AudioBuffer> decode(const std::vector<unsigned char>& bytes, std::string& error);
    // Writes through a temporary file and a rename, so an interrupted build never leaves a
    // half-written asset behind for the game to trip on.
    static bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes,
                          std::string& error);

    // The encoder stamps each stream with a serial number taken from the clock; replacing it
    // (and the page checksums that cover it) makes the output reproducible.
    static void setStreamSerial(std::vector<unsigned char>& bytes, unsigned serial);
};

} // namespace ob::synth
