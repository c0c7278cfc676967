// The interface of an audio backend: a fixed set of voices that play clips, driven once per frame
// by the AudioSystem. One backend talks to the sound card, the other plays silently on a clock.
#pragma once

#include "engine/core/Math.h"

namespace ob {

class AudioClip;

// How one voice sounds this frame. The position is relative to the listener, in the listener's
// own axes (x right, y up, z forward), already scaled by the source's spatial blend.
struct AudioVoiceSettings {
    float volume = 1;
    float pitch = 1; // 0 holds the voice still and silent; it is still playing
    bool loop = false;
    Vector3 position{0, 0, 0};
    float minimumDistance = 1; // full volume up to here, then the volume falls as 1 / distance
    float maximumDistance = 500; // no further fall beyond here
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // True for the backend that makes no sound; it reads only the pitch and loop of a voice's
    // settings, so the system need not work out the rest.
    virtual bool silent() const = 0;
    // Voices are numbered 0 .. voiceCount() - 1.
    virtual int voiceCount() const = 0;

    // Starts `clip` from its beginning on `voice`, replacing whatever the voice played; false when
    // the clip cannot be played (the voice is then idle).
    virtual bool start(int voice, const AudioClip& clip, const AudioVoiceSettings& settings) = 0;
    // Applies new settings to a playing voice without restarting it.
    virtual void configure(int voice, const AudioVoiceSettings& settings) = 0;
    virtual void stop(int voice) = 0;
    // Playing until its clip ends or it is stopped; pitch 0 and a paused device do not end it.
    virtual bool isPlaying(int voice) const = 0;
    // Seconds from the start of the clip.
    virtual double time(int voice) const = 0;

    // The real time of the frame that just began has passed (a clock for the silent backend;
    // the sound card keeps its own).
    virtual void advance(float realSeconds) = 0;
    // Once per frame after the game's frame hooks: keeps streams fed and notices voices that ended.
    virtual void update() = 0;

    virtual void setMuted(bool muted) = 0;
    // While paused no voice advances; voices keep their place and go on when unpaused.
    virtual void setPaused(bool paused) = 0;
};

} // namespace ob
