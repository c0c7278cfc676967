#include "game/audio/PooledSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace ob::game {

void PooledSound::onStart() {
    if (!audioSource_) audioSource_ = gameObject().getComponent<AudioSource>();
}

void PooledSound::onFrame() {
    // Whoever took the object from the pool started its sound in the same frame, so a silent
    // source here has finished (or never had a clip to play).
    if (!audioSource_ || !audioSource_->isPlaying()) gameObject().setActive(false);
}

} // namespace ob::game
