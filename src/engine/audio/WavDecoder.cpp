// A small RIFF reader: the format and data chunks, every other chunk skipped.
#include "engine/audio/WavDecoder.h"

#include <array>
#include <cstring>

namespace ob {

namespace {

// Shifting bytes into place gives the same value whatever the host's byte order: 44 AC 00 00 reads
// as 0xAC44, 44100. The casts come before the shifts so that a high top byte never lands in the
// sign bit of an int.
std::uint32_t littleEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t littleEndian16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;

} // namespace

WavDecoder::~WavDecoder() {
    if (file_) std::fclose(file_);
}

std::unique_ptr<WavDecoder> WavDecoder::open(const std::filesystem::path& path, std::string& error) {
    // The decoder owns the file handle from the moment it is opened, so every early return below
    // closes it through the destructor.
    std::unique_ptr<WavDecoder> decoder(new WavDecoder);
    decoder->file_ = std::fopen(path.string().c_str(), "rb");
    std::FILE* file = decoder->file_;
    if (!file) {
        error = "it cannot be opened";
        return nullptr;
    }
    std::array<unsigned char, 12> riff{};
    if (std::fread(riff.data(), 1, riff.size(), file) != riff.size() ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        error = "it is not a RIFF WAVE file";
        return nullptr;
    }
    bool haveFormat = false;
    int bitsPerSample = 0;
    // Chunks come in any order and unknown ones (lists, cue points) are skipped; sizes are padded
    // to an even number of bytes.
    for (;;) {
        std::array<unsigned char, 8> header{};
        if (std::fread(header.data(), 1, header.size(), file) != header.size()) {
            error = "it has no data chunk";
            return nullptr;
        }
        const std::uint32_t size = littleEndian32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 40> format{};
            // At most 40 bytes are kept, enough for the fields read below; the seek at the end of
            // this branch skips the rest. A chunk of 41 bytes reads 40 and then skips 2, its last
            // byte and the padding.
            const std::size_t wanted = size < format.size() ? size : format.size();
            if (size < 16 || std::fread(format.data(), 1, wanted, file) != wanted) {
                error = "its format chunk is damaged";
                return nullptr;
            }
            std::uint16_t tag = littleEndian16(format.data());
            // The extensible format keeps its real tag in bytes 24 and 25, hence the minimum of
            // 26. A shorter chunk keeps the extensible tag and is refused below.
            if (tag == kExtensibleFormat && size >= 26) tag = littleEndian16(format.data() + 24);
            decoder->channels_ = littleEndian16(format.data() + 2);
            decoder->frequency_ = static_cast<int>(littleEndian32(format.data() + 4));
            bitsPerSample = littleEndian16(format.data() + 14);
            if (tag != kPcmFormat || bitsPerSample != 16) {
                error = "only 16-bit PCM WAV is supported";
                return nullptr;
            }
            haveFormat = true;
            if (std::fseek(file, static_cast<long>(size - wanted + (size & 1)), SEEK_CUR) != 0) {
                error = "it ends inside its format chunk";
                return nullptr;
            }
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // The frame size comes from the format and the loop ends at the data chunk, so a
            // format chunk found later would be of no use.
            if (!haveFormat || decoder->channels_ <= 0 || decoder->frequency_ <= 0) {
                error = "its data comes before a valid format chunk";
                return nullptr;
            }
            decoder->dataOffset_ = std::ftell(file);
            // A writer that could not seek back leaves the size unset; the file's end bounds it.
            std::fseek(file, 0, SEEK_END);
            const long available = std::ftell(file) - decoder->dataOffset_;
            std::fseek(file, decoder->dataOffset_, SEEK_SET);
            const std::int64_t bytes = size < static_cast<std::uint64_t>(available) ? size : available;
            // A frame is one 2-byte sample per channel, and the division drops an incomplete last
            // frame: 10 bytes of stereo make 2 frames.
            decoder->frameCount_ = bytes / (2 * decoder->channels_);
            decoder->framesLeft_ = decoder->frameCount_;
            // The file stands at the first sample here, so read() can follow without a rewind().
            return decoder;
        } else if (std::fseek(file, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) {
            error = "it ends inside a chunk";
            return nullptr;
        }
    }
}

// Returns the number of whole frames delivered, 0 once the data is used up. Counting against
// framesLeft_ keeps chunks that follow the data from being played as sound.
int WavDecoder::read(std::int16_t* out, int frames) {
    const std::int64_t wanted = frames < framesLeft_ ? frames : framesLeft_;
    if (wanted <= 0) return 0;
    const std::size_t got =
        std::fread(out, 2 * static_cast<std::size_t>(channels_), static_cast<std::size_t>(wanted), file_);
    framesLeft_ -= static_cast<std::int64_t>(got);
    if (got < static_cast<std::size_t>(wanted)) framesLeft_ = 0; // a truncated file ends where it stops
    return static_cast<int>(got);
}

// Seeking also clears the end-of-file state, so this works after the clip has been read to its
// end. When the seek fails, the count of frames left stays as it was.
bool WavDecoder::rewind() {
    if (std::fseek(file_, dataOffset_, SEEK_SET) != 0) return false;
    framesLeft_ = frameCount_;
    return true;
}

} // namespace ob
