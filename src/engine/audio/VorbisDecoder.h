// Reads Ogg Vorbis files with stb_vorbis, a chunk of frames at a time.
#pragma once

#include "engine/audio/AudioDecoder.h"

extern "C" {
typedef struct stb_vorbis stb_vorbis;
}

namespace ob {

class VorbisDecoder : public AudioDecoder {
public:
    ~VorbisDecoder() override;

    // Null (with `error` filled in) when the file is not Ogg Vorbis.
    static std::unique_ptr<VorbisDecoder> open(const std::filesystem::path& file, std::string& error);

    int read(std::int16_t* out, int frames) override;
    bool rewind() override;

private:
    VorbisDecoder() = default;

    stb_vorbis* vorbis_ = nullptr;
};

} // namespace ob
