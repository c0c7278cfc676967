// Fixture audio files for the audio tests: a temporary asset folder holding tones written as WAV
// by our own code and as Ogg Vorbis through libsndfile.
#pragma once

#include <filesystem>
#include <string>

namespace ob::test {

class AudioTestFiles {
public:
    // Makes an empty folder and makes it Resources' asset directory.
    AudioTestFiles();
    ~AudioTestFiles();
    AudioTestFiles(const AudioTestFiles&) = delete;
    AudioTestFiles& operator=(const AudioTestFiles&) = delete;

    const std::filesystem::path& directory() const { return directory_; }

    // A 440 Hz tone of `seconds` at `frequency` as 16-bit PCM WAV, at `relativePath` (with its
    // extension). With `extraChunk` a LIST chunk sits before the data, as many editors write.
    std::filesystem::path writeWav(const std::string& relativePath, double seconds, int frequency,
                                   int channels = 1, bool extraChunk = false) const;
    // The same tone as Ogg Vorbis with a TITLE comment unless `title` is empty.
    std::filesystem::path writeOgg(const std::string& relativePath, double seconds, int frequency,
                                   int channels = 1, const std::string& title = {}) const;
    // Any bytes, for files that are not audio.
    std::filesystem::path writeBytes(const std::string& relativePath, const std::string& bytes) const;

    // Sample `frame` of channel `channel` of the tone the writers use.
    static short toneSample(long frame, int channel, int frequency);

private:
    std::filesystem::path prepare(const std::string& relativePath) const;

    std::filesystem::path directory_;
};

} // namespace ob::test
