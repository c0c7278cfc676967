// Reads 16-bit PCM WAV files straight from disk, a chunk of frames at a time.
#pragma once

#include "engine/audio/AudioDecoder.h"

#include <cstdio>

namespace ob {

class WavDecoder : public AudioDecoder {
public:
    ~WavDecoder() override;

    // Null (with `error` filled in) when the file is not a 16-bit PCM WAV file.
    static std::unique_ptr<WavDecoder> open(const std::filesystem::path& file, std::string& error);

    int read(std::int16_t* out, int frames) override;
    bool rewind() override;

private:
    WavDecoder() = default;

    std::FILE* file_ = nullptr;
    long dataOffset_ = 0;
    std::int64_t framesLeft_ = 0;
};

} // namespace ob
