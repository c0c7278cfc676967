// OGG Vorbis encoding through libsndfile, into memory, then a reproducible fix-up of the pages.
#include "OggWriter.h"

#include "AudioBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sndfile.h>

namespace ob::synth {

namespace {

// Gives libsndfile a growable block of memory in place of a disk file, through five callbacks that
// share one MemoryFile: its bytes and one cursor for both reading and writing. Encoding feeds the
// samples in blocks, closes the encoder so its last pages arrive, and only then rewrites the
// serial number and checksum of each page. Decoding runs the same callbacks over a copy of the
// encoded bytes. Saving to disk is a separate step that takes finished bytes.
struct MemoryFile {
    std::vector<unsigned char> bytes;
    sf_count_t position = 0;
};

MemoryFile& memory(void* user) {
    return *static_cast<MemoryFile*>(user);
}

sf_count_t memoryLength(void* user) {
    return static_cast<sf_count_t>(memory(user).bytes.size());
}

// Any whence other than SEEK_CUR and SEEK_END counts from the start. A target before the start
// becomes 0, but one past the end is kept: reads there return 0 and a write fills the gap. With
// 100 bytes, -30 from SEEK_END gives 70.
sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = memory(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = file.position;
    if (whence == SEEK_END) base = static_cast<sf_count_t>(file.bytes.size());
    file.position = std::max<sf_count_t>(0, base + offset);
    return file.position;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* user) {
    MemoryFile& file = memory(user);
    const sf_count_t available = static_cast<sf_count_t>(file.bytes.size()) - file.position;
    // With 100 bytes and the cursor at 90, a request for 4096 copies 10. A cursor past the end
    // makes available negative, which the inner max turns into 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, std::max<sf_count_t>(0, available));
    if (n > 0) std::memcpy(destination, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
}

sf_count_t memoryWrite(const void* source, sf_count_t count, void* user) {
    MemoryFile& file = memory(user);
    const std::size_t end = static_cast<std::size_t>(file.position + count);
    // Grows only when the write passes the end, so seeking back and writing replaces bytes in
    // place. Any gap left by a seek past the end is filled with zeros.
    if (end > file.bytes.size()) file.bytes.resize(end);
    std::memcpy(file.bytes.data() + file.position, source, static_cast<std::size_t>(count));
    file.position += count;
    return count;
}

sf_count_t memoryTell(void* user) {
    return memory(user).position;
}

// The page checksum of the container: CRC-32 with polynomial 0x04C11DB7, no reflection, zero
// initial value, computed with the checksum field itself zeroed.
std::uint32_t pageChecksum(const unsigned char* data, std::size_t size) {
    // Built once, on the first call. Entry i holds the effect of shifting byte i through all eight
    // bit steps, so the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFFu];
    return crc;
}

// Shifts make the result independent of the host's byte order: 0x4F42 is stored as 42 4F 00 00.
void putLittleEndian(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

std::vector<unsigned char> OggWriter::encode(const AudioBuffer& buffer, const OggTags& tags, double quality,
                                             std::string& error) {
    MemoryFile file;
    // The callbacks are matched by position: length, seek, read, write, tell. The encoder keeps
    // the pointer to file, so file must stay in place until sf_close.
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = buffer.channels();
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sound) {
        // With no handle to ask, a null argument fetches the reason for the last failed open.
        error = std::string("the OGG Vorbis encoder did not open: ") + sf_strerror(nullptr) +
                " (is libsndfile built with Vorbis support?)";
        return {};
    }
    // libsndfile's scale runs the other way, with 0 as the best quality, so 0.8 here becomes 0.2.
    // The level and the tags must be set before the first samples, because they shape the stream's
    // headers.
    double compression = 1.0 - std::clamp(quality, 0.0, 1.0);
    sf_command(sound, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof(compression));
    if (!tags.title.empty()) sf_set_string(sound, SF_STR_TITLE, tags.title.c_str());
    if (!tags.artist.empty()) sf_set_string(sound, SF_STR_ARTIST, tags.artist.c_str());

    const std::vector<float> samples = buffer.interleaved();
    const sf_count_t frames = static_cast<sf_count_t>(buffer.frames());
    // Small blocks: the Vorbis analysis misbehaves when handed minutes of audio in one call.
    constexpr sf_count_t Block = 4096;
    // The error text doubles as the stop flag, so callers must pass it in empty. 10000 frames go
    // out as 4096, 4096 and 1808.
    for (sf_count_t done = 0; done < frames && error.empty(); done += Block) {
        const sf_count_t n = std::min(Block, frames - done);
        if (sf_writef_float(sound, samples.data() + done * info.channels, n) != n)
            error = std::string("the OGG Vorbis encoder stopped early: ") + sf_strerror(sound);
    }
    // Closing flushes the remaining pages through memoryWrite, so the bytes are complete only
    // after this call. It also frees the encoder when a write has failed.
    sf_close(sound);
    if (!error.empty()) return {};
    setStreamSerial(file.bytes, 0x4F42u);
    return std::move(file.bytes);
}

std::optional<AudioBuffer> OggWriter::decode(const std::vector<unsigned char>& bytes, std::string& error) {
    // The callbacks need a MemoryFile they can modify, so the caller's bytes are copied.
    MemoryFile file{bytes, 0};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound || info.channels < 1) {
        // The message is read before the handle is closed, since it belongs to that handle.
        error = std::string("the encoded sound does not decode: ") + sf_strerror(sound);
        if (sound) sf_close(sound);
        return std::nullopt;
    }
    AudioBuffer buffer(info.channels, static_cast<std::size_t>(std::max<sf_count_t>(0, info.frames)));
    std::vector<float> block(static_cast<std::size_t>(4096 * info.channels));
    std::size_t at = 0;
    // Decodes until no frames come back. Frames beyond the announced length are dropped, and in
    // stereo the right sample of frame 2 is block[5].
    for (sf_count_t n; (n = sf_readf_float(sound, block.data(), 4096)) > 0;)
        for (sf_count_t i = 0; i < n && at < buffer.frames(); ++i, ++at)
            for (int c = 0; c < info.channels; ++c)
                buffer.channel(c)[at] = block[static_cast<std::size_t>(i * info.channels + c)];
    sf_close(sound);
    // Cuts the buffer to the frames really decoded, in case the stream held fewer than announced.
    buffer.resize(at);
    return buffer;
}

// Walks the pages from the front and stops at the first one that lacks the marker or is cut short,
// leaving the rest unchanged. A page has 27 fixed bytes, a table of segment lengths, then the
// body: lengths 255, 255 and 10 give 27 + 3 + 520 = 550 bytes.
void OggWriter::setStreamSerial(std::vector<unsigned char>& bytes, unsigned serial) {
    std::size_t at = 0;
    while (at + 27 <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = bytes[at + 26];
        if (at + 27 + segments > bytes.size()) return;
        std::size_t body = 0;
        for (std::size_t s = 0; s < segments; ++s)
            body += bytes[at + 27 + s];
        const std::size_t pageSize = 27 + segments + body;
        if (at + pageSize > bytes.size()) return;
        unsigned char* page = bytes.data() + at;
        // The serial goes in first because the checksum covers it.
        putLittleEndian(page + 14, serial);
        putLittleEndian(page + 22, 0);
        putLittleEndian(page + 22, pageChecksum(page, pageSize));
        at += pageSize;
    }
}

bool OggWriter::writeFile(const std::string& path, const std::vector<unsigned char>& bytes,
                          std::string& error) {
    // The temporary file sits beside the target, so the rename stays within one folder.
    const std::string temporary = path + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        error = "cannot write " + temporary + " (is the asset folder writable?)";
        return false;
    }
    const bool complete = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Buffered bytes may reach the disk only at closing, so a full disk can show up here even
    // after fwrite succeeded.
    const bool closed = std::fclose(out) == 0;
    // The rename is tried only after a complete write and a good close, so a failure before it
    // leaves an existing target untouched.
    if (!complete || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = "cannot write " + path + " (is the disk full?)";
        return false;
    }
    return true;
}

} // namespace ob::synth
