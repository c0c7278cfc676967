// Lookups of the scenes' shared assets.
#include "scenes/SceneAssets.h"

#include "art/SpriteArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <string>

namespace ob::scenes {

const Sprite* sprite(art::SpriteKind kind) {
    // Callers only borrow the sprite: get() passes on no ownership, so they must not delete it.
    return art::SpriteArt::sprite(kind).get();
}

AudioClip* clip(std::string_view name) {
    // The name is appended unchanged, so "laser" loads "sounds/laser".
    return Resources::load<AudioClip>(std::string("sounds/").append(name));
}

} // namespace ob::scenes
