// The listener only tells the audio system that it is live; the system reads its transform each frame.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace ob {

void AudioListener::onEnable() {
    if (AudioSystem* system = AudioSystem::instance()) system->addListener(*this);
}

void AudioListener::onDisable() {
    if (AudioSystem* system = AudioSystem::instance()) system->removeListener(*this);
}

} // namespace ob
