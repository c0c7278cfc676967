// Axes and buttons of a game controller, in the common twin-stick layout (A at the bottom of the
// four face buttons).
#pragma once

#include <cstdint>

namespace ob {

enum class GamepadAxis : std::uint8_t {
    LeftX, // right positive
    LeftY, // up positive
    RightX, // right positive
    RightY, // up positive
    LeftTrigger, // 0 released .. 1 fully pulled
    RightTrigger, // 0 released .. 1 fully pulled
    Count
};

enum class GamepadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

} // namespace ob
