// Where the ship's on-screen controls sit: the joystick under the left thumb and the fire and laser
// buttons under the right, as built, or mirrored for a left-handed player, and all of them at the
// player's chosen size. The choices are saved; the settings apply a change at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

#include <vector>

namespace ob {
class UiRect;
}

namespace ob::game {

class ControlLayout : public Component, public SingleInstance<ControlLayout> {
public:
    // A control as the scene places it for a right-handed player at the normal size.
    void add(UiRect& control);
    // Each control at `size` times its built size and distance from its corner, and on the other
    // side of the screen when mirrored.
    void apply(float size, bool mirrored);
    // The saved choices, applied.
    void applySaved();
    static constexpr float kSmallest = 0.5f;
    static constexpr float kLargest = 2;

    void onCreate() override;
    void onStart() override;

private:
    struct Placement {
        UiRect* control;
        Vector2 anchor;
        Vector2 offset;
    };
    std::vector<Placement> placements_;
};

} // namespace ob::game
