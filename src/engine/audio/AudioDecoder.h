// Reads an audio file as 16-bit interleaved frames, a chunk at a time, so that a long track can be
// decoded over many frames instead of at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace ob {

class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // A decoder for an Ogg Vorbis or a 16-bit PCM WAV file, told apart by their first bytes; null
    // (with `error` filled in) when the file cannot be read as either.
    static std::unique_ptr<AudioDecoder> open(const std::filesystem::path& file, std::string& error);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames (one sample per channel) from the start to the end of the file.
    std::int64_t frameCount() const { return frameCount_; }
    // The title stored in the file, empty when it has none.
    const std::string& title() const { return title_; }

    // Reads up to `frames` frames into `out` (room for frames x channels samples); returns the
    // frames read, fewer only at the end of the file.
    virtual int read(std::int16_t* out, int frames) = 0;
    // Goes back to the first frame; false when the file can no longer be read.
    virtual bool rewind() = 0;

protected:
    AudioDecoder() = default;

    int channels_ = 0;
    int frequency_ = 0;
    std::int64_t frameCount_ = 0;
    std::string title_;
};

} // namespace ob
