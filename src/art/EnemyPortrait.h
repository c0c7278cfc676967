// An enemy drawn flat for the interface: its ship asleep inside its kind's shell, seen as the
// game's camera sees it, the shell tinted and see-through as the shield shader draws it, on a clear
// background.
#pragma once

#include "art/EnemyArt.h"
#include "engine/core/Math.h"

#include <memory>

namespace ob {
class Sprite;
class Texture;
} // namespace ob

namespace ob::art {

// Where the scene puts the ship in its shell, and where it looks at them from.
struct EnemyPortraitView {
    Quaternion shipToShell{1, 0, 0, 0}; // from the body's space (nose along +z) to the shell's
    Vector3 looking{0, 0, 1}; // the camera's direction of view, in the shell's space
};

class EnemyPortrait {
public:
    static constexpr float kMargin = 1.06f;
    // A new `size` x `size` picture of the ship in `shell` tinted `tint` (values above 1 saturate,
    // as on screen). The shell's outline is centred and fills the picture's width or height but
    // for a margin of kMargin (its share of the half-size).
    static std::shared_ptr<Texture> build(EnemyShell shell, const Color& tint, const EnemyPortraitView& view,
                                          int size = 192);
    // The same as a sprite, made once per shell and tint.
    static std::shared_ptr<const Sprite> sprite(EnemyShell shell, const Color& tint,
                                                const EnemyPortraitView& view);
};

} // namespace ob::art
