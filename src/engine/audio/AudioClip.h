// A sound loaded by path through Resources: short clips are decoded fully at load, long ones
// (music) are streamed in small chunks while they play.
#pragma once

#include "engine/core/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ob {

class AudioDecoder;

class AudioClip : public Resource {
public:
    // Clips at least this long are streamed instead of decoded at load.
    static constexpr float kStreamingThresholdSeconds = 10;

    // What a backend keeps for a clip (a buffer of the audio device), released with the clip.
    class DeviceData {
    public:
        explicit DeviceData(const void* owner) : owner_(owner) {}
        virtual ~DeviceData() = default;
        DeviceData(const DeviceData&) = delete;
        DeviceData& operator=(const DeviceData&) = delete;
        const void* owner() const { return owner_; }

    private:
        const void* owner_;
    };

    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The clip at `path` below Resources::assetDirectory(): the path as it is if it ends in ".ogg"
    // or ".wav", else with one of them added; null when no such audio file exists or it cannot be
    // decoded.
    static std::shared_ptr<AudioClip> loadAsset(std::string_view path);
    // Loads an Ogg Vorbis or 16-bit PCM WAV file, mono or stereo; null (after a warning that
    // names the file) when it cannot be decoded.
    static std::shared_ptr<AudioClip> loadFile(const std::filesystem::path& file);
    // A clip made from interleaved 16-bit samples in memory (generated sounds, tests).
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency);

    // Seconds.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(static_cast<double>(frameCount_) / frequency_) : 0;
    }
    double preciseLength() const {
        return frequency_ > 0 ? static_cast<double>(frameCount_) / frequency_ : 0;
    }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool streamed() const { return streamed_; }
    // The decoded interleaved samples of a clip that is not streamed; none when it was loaded
    // while the audio system was silent, which never reads them.
    const std::vector<std::int16_t>& samples() const { return samples_; }

    // A decoder positioned at the first frame, for a voice that streams this clip: the one kept
    // from the load if it is free (opening a Vorbis file costs more than a frame should), else a
    // new one. Null if the file can no longer be read.
    std::unique_ptr<AudioDecoder> takeStream() const;
    // Hands a decoder back when its voice is done, to be reused by the next voice.
    void returnStream(std::unique_ptr<AudioDecoder> decoder) const;

    DeviceData* deviceData() const { return deviceData_.get(); }
    void setDeviceData(std::unique_ptr<DeviceData> data) const;

private:
    AudioClip() = default;

    std::filesystem::path file_;
    std::vector<std::int16_t> samples_;
    std::int64_t frameCount_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    bool streamed_ = false;
    mutable std::unique_ptr<AudioDecoder> spareStream_;
    mutable std::unique_ptr<DeviceData> deviceData_;
};

} // namespace ob
