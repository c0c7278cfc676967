// The backend that plays through the sound card with OpenAL Soft: one OpenAL source per voice,
// a buffer per short clip (made at its first play), and a small queue of buffers per streamed
// voice that update() keeps full, a bounded amount of decoding per frame.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace ob {

class OpenAlDevice : public AudioDevice {
public:
    // Streams decode this many frames per buffer, keep this many buffers queued (about half a
    // second at 44.1 kHz, enough to ride out the longest frame), start with a few and refill
    // at most a few per frame, so starting a track costs a frame almost nothing.
    static constexpr int kStreamChunkFrames = 4096;
    static constexpr int kStreamBufferCount = 6;
    static constexpr int kStreamBuffersAtStart = 2;
    static constexpr int kStreamChunksPerFrame = 2;

    // The output named `deviceName` (empty: the default one); null with `error` filled in when no
    // output can be opened.
    static std::unique_ptr<OpenAlDevice> open(const std::string& deviceName, int voiceCount,
                                              std::string& error);
    // A device that mixes only when renderSamples() asks, into stereo floats at `frequency`: the
    // same playback as the sound card, frame-exact, without one (tests, recordings).
    static std::unique_ptr<OpenAlDevice> openLoopback(int frequency, int voiceCount, std::string& error);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // Loopback devices only: mixes the next `frames` stereo frames into `out` (2 x frames floats).
    void renderSamples(float* out, int frames);
    bool loopback() const;
    // The OpenAL name of the output.
    std::string outputName() const;

    bool silent() const override { return false; }
    int voiceCount() const override;
    bool start(int voice, const AudioClip& clip, const AudioVoiceSettings& settings) override;
    void configure(int voice, const AudioVoiceSettings& settings) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    double time(int voice) const override;
    void advance(float) override {}
    void update() override;
    void setMuted(bool muted) override;
    void setPaused(bool paused) override;

    struct State;

private:
    explicit OpenAlDevice(std::shared_ptr<State> state);
    // Makes the context on an opened device, with its sources.
    static std::unique_ptr<OpenAlDevice> finishOpening(std::shared_ptr<State> state, const int* attributes,
                                                       int voiceCount, std::string& error);

    std::shared_ptr<State> state_;
};

} // namespace ob
