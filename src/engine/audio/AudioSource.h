// A component that plays clips at its object: flat (2D) or placed in the world (3D) by its spatial
// blend. Its settings are read every frame, so pitch can follow the time scale without a restart.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace ob {

class AudioClip;

// Which volume control of the mix a source answers to besides its own volume.
enum class AudioGroup : std::uint8_t { Effects, Music };

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1; // 0 holds the sound still and silent, yet it counts as playing
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 0; // 0: heard the same everywhere; 1: at the object's world position
    float minimumDistance = 1; // 3D: full volume up to this distance from the listener
    float maximumDistance = 500; // 3D: the volume stops falling beyond this distance
    // A protected source (music, and any source playing a streamed clip) keeps its voice when all
    // voices are busy: effects give way to each other, never to it.
    bool protectedVoice = false;
    AudioGroup group = AudioGroup::Effects;

    ~AudioSource() override;

    // Plays `clip` from its beginning, replacing what this source played with play(); one-shots
    // go on. Does nothing without a clip, an audio system, or while the source is not active.
    void play();
    // Plays `oneShotClip` once beside whatever else this source plays, with this source's
    // settings and its volume scaled by `volumeScale`.
    void playOneShot(AudioClip* oneShotClip, float volumeScale = 1);
    // Stops the clip and every one-shot of this source.
    void stop();
    // The clip or a one-shot is playing (also at pitch 0 and while the audio system is paused).
    bool isPlaying() const;
    // Seconds into the clip started by play(); 0 when it is not playing.
    float time() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;

    int voice_ = -1;
    std::uint32_t voiceGeneration_ = 0;
};

} // namespace ob
