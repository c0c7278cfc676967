// The backend for headless runs, tests and machines without a sound card: it plays nothing, but
// every voice advances by real time x pitch, so a sound ends exactly when it would be heard to.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <vector>

namespace ob {

class SilentDevice : public AudioDevice {
public:
    explicit SilentDevice(int voiceCount = 64);

    bool silent() const override { return true; }
    int voiceCount() const override { return static_cast<int>(voices_.size()); }
    bool start(int voice, const AudioClip& clip, const AudioVoiceSettings& settings) override;
    void configure(int voice, const AudioVoiceSettings& settings) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    double time(int voice) const override;
    void advance(float realSeconds) override;
    void update() override {}
    void setMuted(bool) override {}
    void setPaused(bool paused) override { paused_ = paused; }

private:
    struct Voice {
        bool playing = false;
        bool loop = false;
        float pitch = 1;
        double length = 0;
        double halfSample = 0;
        double time = 0;
    };

    bool valid(int voice) const { return voice >= 0 && voice < voiceCount(); }

    std::vector<Voice> voices_;
    bool paused_ = false;
};

} // namespace ob
