// Writes the fixture tones: WAV by hand, byte by byte, and Ogg Vorbis through libsndfile.
#include "engine/audio/AudioTestFiles.h"

#include "engine/core/Resources.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sndfile.h>
#include <unistd.h>
#include <vector>

namespace ob::test {

namespace {

// Computes a 440 Hz tone and writes it into a folder that belongs to one AudioTestFiles object, as
// a WAV put together here or as Ogg Vorbis through libsndfile. The constructor makes the folder
// and points Resources at it, the writers create subfolders through prepare, and the destructor
// removes everything. Numbers in the WAV go out low byte first, as RIFF demands, whatever the
// machine's own order. Both formats take their samples from the public toneSample, so a test can
// compute what it should read back.
void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

// 8000, or 0x1F40, goes out as the bytes 40 1F 00 00.
void put32(std::ofstream& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Samples are interleaved by channel: in stereo, channel 1 of frame 3 stands at index 3 * 2 + 1 =
// 7. A length that is not a whole number of frames is rounded, not cut.
std::vector<short> tone(double seconds, int frequency, int channels) {
    const long frames = std::lround(seconds * frequency);
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    for (long f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(f * channels + c)] = AudioTestFiles::toneSample(f, c, frequency);
    return samples;
}

} // namespace

AudioTestFiles::AudioTestFiles() {
    static int counter = 0;
    // The process id keeps test programs that run side by side apart, and the counter does so for
    // objects within one process.
    directory_ = std::filesystem::temp_directory_path() /
                 ("ob-audio-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // A run that ended early may have left a folder behind under a process id that is now in use
    // again.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    // This setting is shared by the process, so the object made last decides where assets are
    // looked up.
    Resources::setAssetDirectory(directory_);
}

AudioTestFiles::~AudioTestFiles() {
    // With an error code remove_all reports failure instead of throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

short AudioTestFiles::toneSample(long frame, int channel, int frequency) {
    // The second channel is quieter, so a swap of channels would show.
    const double amplitude = channel == 0 ? 12000 : 6000;
    // At 8000 Hz frame 5 is 0.275 of a period in, which gives 11852 on channel 0. The amplitudes
    // stay well inside the range of a short.
    return static_cast<short>(
        std::lround(amplitude * std::sin(2 * 3.14159265358979 * 440 * frame / frequency)));
}

std::filesystem::path AudioTestFiles::prepare(const std::string& relativePath) const {
    const std::filesystem::path path = directory_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

std::filesystem::path AudioTestFiles::writeWav(const std::string& relativePath, double seconds, int frequency,
                                               int channels, bool extraChunk) const {
    const std::filesystem::path path = prepare(relativePath);
    const std::vector<short> samples = tone(seconds, frequency, channels);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The length is given because the text holds zero bytes, at which a plain literal would be
    // cut. 18 is 8 letters, a 4-byte size and the 6 bytes it announces.
    const std::string list("INFOISFT\x06\0\0\0tests\0", 18);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // Counts everything after this field. 0.1 s of mono at 8000 Hz has 1600 data bytes, giving 4 +
    // 8 + 16 + 8 + 1600 = 1636; the LIST chunk adds 26.
    put32(out, 4 + 8 + 16 + 8 + dataBytes + (extraChunk ? 8 + static_cast<std::uint32_t>(list.size()) : 0));
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second, then bytes per frame: 88200 and 4 for stereo at 22050 Hz.
    put32(out, static_cast<std::uint32_t>(frequency * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    if (extraChunk) {
        out.write("LIST", 4);
        put32(out, static_cast<std::uint32_t>(list.size()));
        out.write(list.data(), static_cast<std::streamsize>(list.size()));
    }
    out.write("data", 4);
    put32(out, dataBytes);
    for (short s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    return path;
}

std::filesystem::path AudioTestFiles::writeOgg(const std::string& relativePath, double seconds, int frequency,
                                               int channels, const std::string& title) const {
    const std::filesystem::path path = prepare(relativePath);
    const std::vector<short> samples = tone(seconds, frequency, channels);
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (!file) return {};
    // Has to come before the samples, because Vorbis keeps its comments in the header.
    if (!title.empty()) sf_set_string(file, SF_STR_TITLE, title.c_str());
    // This call counts frames, not single samples, hence the division by the channels.
    sf_writef_short(file, samples.data(),
                    static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels)));
    sf_close(file);
    return path;
}

std::filesystem::path AudioTestFiles::writeBytes(const std::string& relativePath,
                                                 const std::string& bytes) const {
    const std::filesystem::path path = prepare(relativePath);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace ob::test
