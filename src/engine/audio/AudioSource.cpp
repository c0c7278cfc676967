// A source asks the audio system for voices and finds its state through it; it keeps only its clip's voice.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace ob {

// Voices hold a plain pointer to their source and read its settings every frame, so one-shots must
// end here too.
AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::instance()) system->stopVoices(*this, true);
}

void AudioSource::play() {
    AudioSystem* system = AudioSystem::instance();
    if (!system) return;
    // Comes before the checks, so play() without a clip or on an inactive source still ends the
    // previous clip.
    system->stopVoices(*this, false);
    if (clip && isActiveAndEnabled()) system->startVoice(*this, *clip, false, 1);
}

void AudioSource::playOneShot(AudioClip* oneShotClip, float volumeScale) {
    AudioSystem* system = AudioSystem::instance();
    if (system && oneShotClip && isActiveAndEnabled())
        system->startVoice(*this, *oneShotClip, true, volumeScale);
}

void AudioSource::stop() {
    if (AudioSystem* system = AudioSystem::instance()) system->stopVoices(*this, true);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = AudioSystem::instance();
    return system && system->isPlaying(*this);
}

// Follows the voice begun by play() alone, so it is 0 while just a one-shot sounds, though
// isPlaying() is then true.
float AudioSource::time() const {
    const AudioSystem* system = AudioSystem::instance();
    return system ? static_cast<float>(system->time(*this)) : 0.f;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

// The position is not kept: enabling again starts from the beginning, and only with playOnEnable.
void AudioSource::onDisable() {
    stop();
}

} // namespace ob
