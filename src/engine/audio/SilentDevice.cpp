// Voices as clocks: position += real time x pitch, ending or wrapping at the clip's length.
#include "engine/audio/SilentDevice.h"

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace ob {

SilentDevice::SilentDevice(int voiceCount)
    : voices_(static_cast<std::size_t>(voiceCount > 0 ? voiceCount : 1)) {}

bool SilentDevice::start(int voice, const AudioClip& clip, const AudioVoiceSettings& settings) {
    if (!valid(voice)) return false;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    v = Voice{};
    if (clip.frameCount() <= 0) return false;
    v.playing = true;
    v.length = clip.preciseLength();
    v.halfSample = 0.5 / clip.frequency();
    configure(voice, settings);
    return true;
}

void SilentDevice::configure(int voice, const AudioVoiceSettings& settings) {
    if (!valid(voice)) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    v.pitch = settings.pitch > 0 ? settings.pitch : 0;
    v.loop = settings.loop;
}

void SilentDevice::stop(int voice) {
    if (valid(voice)) voices_[static_cast<std::size_t>(voice)].playing = false;
}

bool SilentDevice::isPlaying(int voice) const {
    return valid(voice) && voices_[static_cast<std::size_t>(voice)].playing;
}

double SilentDevice::time(int voice) const {
    return valid(voice) && voices_[static_cast<std::size_t>(voice)].playing
               ? voices_[static_cast<std::size_t>(voice)].time
               : 0;
}

void SilentDevice::advance(float realSeconds) {
    if (paused_ || realSeconds <= 0) return;
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        v.time += static_cast<double>(realSeconds) * v.pitch;
        // Within half a sample of the end the last sample has been heard; this also keeps the
        // rounding of float frame times from stretching a clip by a frame.
        if (v.time + v.halfSample < v.length) continue;
        if (v.loop)
            v.time = std::fmod(v.time + v.halfSample, v.length) - v.halfSample;
        else
            v.playing = false;
        if (v.time < 0) v.time = 0;
    }
}

} // namespace ob
