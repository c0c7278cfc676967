// The shared pictures and sounds the scenes are built from, by kind and by name.
#pragma once

#include <string_view>

namespace ob {
class AudioClip;
class Sprite;
} // namespace ob

namespace ob::art {
enum class SpriteKind;
}

namespace ob::scenes {

// The picture of a kind, made on first use and shared for the program's life.
const Sprite* sprite(art::SpriteKind kind);
// The clip "sounds/<name>", in any format the engine reads; null when there is none.
AudioClip* clip(std::string_view name);

} // namespace ob::scenes
