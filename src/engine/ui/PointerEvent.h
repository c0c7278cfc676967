// What a widget learns about a pointer (finger, mouse or bound key) that presses, drags or leaves it.
#pragma once

#include "engine/core/Math.h"

namespace ob {

struct PointerEvent {
    // Fingers use their touch id (0 and up); the mouse is kMousePointer; a key binding has its
    // own negative id below kKeyPointerBase.
    static constexpr int kMousePointer = -1;
    static constexpr int kKeyPointerBase = -100;

    int pointerId = kMousePointer;
    Vector2 position{0, 0}; // screen pixels, origin bottom-left
    Vector2 pressPosition{0, 0}; // where this press began
    Vector2 delta{0, 0}; // movement since the previous event of this press
    bool fromKey = false; // pressed through a KeyBinding rather than on the screen
};

} // namespace ob
