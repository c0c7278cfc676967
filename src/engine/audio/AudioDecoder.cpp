// Picks the decoder for a file by its first bytes.
#include "engine/audio/AudioDecoder.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavDecoder.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace ob {

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::filesystem::path& file, std::string& error) {
    // The first bytes, not the extension, decide: a renamed file still plays.
    std::array<char, 4> magic{};
    if (std::FILE* f = std::fopen(file.string().c_str(), "rb")) {
        const std::size_t got = std::fread(magic.data(), 1, magic.size(), f);
        std::fclose(f);
        if (got != magic.size()) {
            error = "it is too short to hold audio";
            return nullptr;
        }
    } else {
        error = "it cannot be opened";
        return nullptr;
    }
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return VorbisDecoder::open(file, error);
    if (std::memcmp(magic.data(), "RIFF", 4) == 0) return WavDecoder::open(file, error);
    error = "it is neither Ogg Vorbis nor WAV";
    return nullptr;
}

} // namespace ob
