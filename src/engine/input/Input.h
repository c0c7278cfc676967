// The frame's input state: touches, mouse, keyboard and game controller, read by any component.
// The platform layer (SdlInput) and tests feed it through the setters below; InputSystem ages the
// per-frame flags at the end of every frame, so a press is "down" for exactly one frame.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace ob {

class Input {
public:
    static constexpr int kMaximumTouches = 10;
    static constexpr int kMouseButtonCount = 3; // 0 left, 1 right, 2 middle

    // --- Reading ------------------------------------------------------------------------------
    // Touches in the order their fingers went down.
    static int touchCount();
    static const Touch& touch(int index);
    // The touch of this finger, or null.
    static const Touch* findTouch(int fingerId);

    // Pixels, origin bottom-left, y up.
    static Vector2 mousePosition();
    static bool mouseButton(int button);
    // Went down (up) during this frame.
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);
    // Wheel movement this frame; y positive away from the user.
    static Vector2 mouseScrollDelta();

    static bool key(Key key);
    static bool keyDown(Key key);
    static bool keyUp(Key key);

    // Sticks with a radial dead zone, rescaled so that movement starts smoothly from 0 at its edge;
    // triggers 0..1.
    static float gamepadAxis(GamepadAxis axis);
    static bool gamepadButton(GamepadButton button);
    static bool gamepadButtonDown(GamepadButton button);
    static bool gamepadButtonUp(GamepadButton button);
    static bool gamepadConnected();
    static float gamepadDeadZone();
    static void setGamepadDeadZone(float deadZone);

    // --- Feeding (platform layer and tests) ---------------------------------------------------
    // A finger goes down; ignored when kMaximumTouches fingers are already down.
    static void pressTouch(int fingerId, const Vector2& position);
    static void moveTouch(int fingerId, const Vector2& position);
    static void releaseTouch(int fingerId);
    static void releaseTouch(int fingerId, const Vector2& position);
    static void cancelTouch(int fingerId);

    static void setMousePosition(const Vector2& position);
    static void setMouseButton(int button, bool down);
    static void addMouseScroll(const Vector2& delta);

    static void setKey(Key key, bool down);

    // Raw values: sticks -1..1 with up positive, triggers 0..1.
    static void setGamepadAxis(GamepadAxis axis, float value);
    static void setGamepadButton(GamepadButton button, bool down);
    static void setGamepadConnected(bool connected);

    // Everything held is let go, as when the window loses focus: keys and buttons report up,
    // touches are canceled, sticks return to rest.
    static void releaseAll();
    // Back to nothing at all, without up events (tests, start-up).
    static void reset();

    // Ends the frame: down/up flags clear, touches that began or moved become stationary, ended
    // and canceled touches are removed. Called by InputSystem.
    static void endFrame();
};

} // namespace ob
