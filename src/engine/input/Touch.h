// One finger on the screen as the input layer reports it during a frame.
#pragma once

#include "engine/core/Math.h"

namespace ob {

enum class TouchPhase {
    Began, // the finger went down this frame
    Moved, // it moved this frame
    Stationary, // it stayed where it was this frame
    Ended, // it was lifted this frame; gone next frame
    Canceled, // the system took it away (focus lost); gone next frame
};

struct Touch {
    // Small and stable while the finger stays down: the lowest number free when it went down.
    int fingerId = 0;
    Vector2 position{0, 0}; // pixels, origin bottom-left, y up
    Vector2 deltaPosition{0, 0}; // movement during this frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace ob
