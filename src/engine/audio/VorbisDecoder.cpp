// Ogg Vorbis through stb_vorbis's pull interface, with the TITLE comment as the clip's title.
#include "engine/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <cctype>
#include <stb_vorbis.h>
#include <string_view>

namespace ob {

namespace {

// The value of a Vorbis comment "KEY=value" whose key matches case-insensitively, as the format
// wants.
bool commentValue(std::string_view comment, std::string_view key, std::string& value) {
    if (comment.size() <= key.size() || comment[key.size()] != '=') return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(comment[i])) != key[i]) return false;
    value.assign(comment.substr(key.size() + 1));
    return true;
}

} // namespace

VorbisDecoder::~VorbisDecoder() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(file.string().c_str(), &code, nullptr);
    if (!vorbis) {
        error = "it is not a readable Ogg Vorbis stream (stb_vorbis error " + std::to_string(code) + ")";
        return nullptr;
    }
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder);
    decoder->vorbis_ = vorbis;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    decoder->channels_ = info.channels;
    decoder->frequency_ = static_cast<int>(info.sample_rate);
    decoder->frameCount_ = stb_vorbis_stream_length_in_samples(vorbis);
    const stb_vorbis_comment comments = stb_vorbis_get_comment(vorbis);
    for (int i = 0; i < comments.comment_list_length; ++i)
        if (comments.comment_list[i] && commentValue(comments.comment_list[i], "TITLE", decoder->title_))
            break;
    // Finding the length seeks to the last page; decoding starts from the first one again.
    if (!stb_vorbis_seek_start(vorbis)) {
        error = "its first audio page cannot be found";
        return nullptr;
    }
    return decoder;
}

int VorbisDecoder::read(std::int16_t* out, int frames) {
    return stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, out, frames * channels_);
}

bool VorbisDecoder::rewind() {
    return stb_vorbis_seek_start(vorbis_) != 0;
}

} // namespace ob
