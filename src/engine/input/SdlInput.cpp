// SDL event translation: coordinates, finger ids, key positions, controllers coming and going.
#include "engine/input/SdlInput.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <string>

namespace ob {

namespace {

#if defined(__EMSCRIPTEN__)
// Phones vibrate at one strength; browsers without a motor have no navigator.vibrate.
EM_JS(void, vibratePhone, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});
#endif

// Letters, 1 to 9 and F1 to F12 are consecutive in both enums, so an offset maps them: scancode D
// is A + 3 and so is Key::D. Reordering those runs in Key would break this. SDL places 0 after 9
// while Key places Digit0 before Digit1, so 0 has its own case. Shift, Control and Alt give
// Unknown here because handleEvent sends them to setModifier first.
Key keyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape; // a phone's back key means the same
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    default:
        return Key::Unknown;
    }
}

// Left/right modifier keys, folded into one engine key each.
int modifierIndex(SDL_Scancode code) {
    // Left and right of one modifier are neighbours, left even and right odd, so setModifier can
    // halve the index to find the engine key: right control is 3, and 3 / 2 = 1 is Control. A
    // result of -1 means an ordinary key.
    switch (code) {
    case SDL_SCANCODE_LSHIFT:
        return 0;
    case SDL_SCANCODE_RSHIFT:
        return 1;
    case SDL_SCANCODE_LCTRL:
        return 2;
    case SDL_SCANCODE_RCTRL:
        return 3;
    case SDL_SCANCODE_LALT:
        return 4;
    case SDL_SCANCODE_RALT:
        return 5;
    default:
        return -1;
    }
}

// Translates case by case, so GamepadButton need not follow SDL's numbering. Buttons with no
// engine counterpart return false and leave out untouched.
bool buttonFromSdl(Uint8 button, GamepadButton& out) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        out = GamepadButton::A;
        return true;
    case SDL_CONTROLLER_BUTTON_B:
        out = GamepadButton::B;
        return true;
    case SDL_CONTROLLER_BUTTON_X:
        out = GamepadButton::X;
        return true;
    case SDL_CONTROLLER_BUTTON_Y:
        out = GamepadButton::Y;
        return true;
    case SDL_CONTROLLER_BUTTON_BACK:
        out = GamepadButton::Back;
        return true;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        out = GamepadButton::Guide;
        return true;
    case SDL_CONTROLLER_BUTTON_START:
        out = GamepadButton::Start;
        return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        out = GamepadButton::LeftStick;
        return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        out = GamepadButton::RightStick;
        return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        out = GamepadButton::LeftShoulder;
        return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        out = GamepadButton::RightShoulder;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        out = GamepadButton::DpadUp;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        out = GamepadButton::DpadDown;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        out = GamepadButton::DpadLeft;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        out = GamepadButton::DpadRight;
        return true;
    default:
        return false;
    }
}

// Window points (origin top-left) to drawable pixels (origin bottom-left).
Vector2 mousePixels(int x, int y) {
    // SDL reports the mouse in window points, which differ from pixels on high-density displays.
    // With density 2 and a height of 1200 pixels, y = 100 becomes 1200 - 200 = 1000.
    const float density = Screen::pixelDensity();
    return {static_cast<float>(x) * density,
            static_cast<float>(Screen::height()) - static_cast<float>(y) * density};
}

// Fingers arrive normalised to the window, origin top-left.
Vector2 fingerPixels(float x, float y) {
    // No density is needed, as the fractions scale straight to pixels: y = 0.25 on a height of 800
    // gives 600 from the bottom.
    return {x * static_cast<float>(Screen::width()), (1 - y) * static_cast<float>(Screen::height())};
}

} // namespace

SdlInput::SdlInput() = default;

SdlInput::~SdlInput() {
    closeControllers();
}

void SdlInput::vibrate(float seconds, float strength) {
    // SDL wants whole milliseconds and a 16-bit motor strength, so 0.25 s at strength 1 becomes
    // 250 and 65535. Both motors get the same value.
    const auto milliseconds = static_cast<Uint32>(seconds * 1000);
    const auto motor = static_cast<Uint16>(strength * 0xFFFF);
    // A controller without rumble says so and feels nothing; that is no fault.
    for (const Controller& c : controllers_)
        if (c.handle) SDL_GameControllerRumble(c.handle, motor, motor, milliseconds);
#if defined(__EMSCRIPTEN__)
    // In the browser the phone's own motor runs as well, whether or not a controller is connected;
    // the strength has no effect on it.
    vibratePhone(static_cast<int>(milliseconds));
#endif
}

void SdlInput::openControllers() {
    // Without SDL's controller subsystem there is nothing to scan, and the game goes on with the
    // other devices.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) addController(i);
}

void SdlInput::closeControllers() {
    for (Controller& c : controllers_) {
        if (c.handle) SDL_GameControllerClose(c.handle);
        // Resetting the slot drops the closed handle, so a second call, such as the destructor's
        // after an explicit close, does not close it twice.
        c = Controller{};
    }
    Input::setGamepadConnected(false);
}

int SdlInput::connectedControllers() const {
    int n = 0;
    for (const Controller& c : controllers_)
        if (c.instanceId >= 0) ++n;
    return n;
}

// Takes SDL's device index, which is just a position in the current device list and may shift as
// pads come and go. The instance id stays with the pad while it is connected, so that is what the
// slot remembers. When no slot is free the pad is ignored.
void SdlInput::addController(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (const Controller& c : controllers_)
        if (c.instanceId == id) return; // the start-up scan and the hot-plug event both report it
    for (Controller& c : controllers_) {
        if (c.instanceId >= 0) continue;
        c.handle = SDL_GameControllerOpen(deviceIndex);
        if (!c.handle) {
            Log::warning(std::string("A game controller could not be opened (") + SDL_GetError() +
                         "); keep playing with touch, mouse or keys.");
            return;
        }
        // Set after the open has succeeded, because an id of 0 or more marks a slot as taken; a
        // failed open leaves the slot available for a later attempt.
        c.instanceId = id;
        Input::setGamepadConnected(true);
        return;
    }
}

// Takes an instance id, not a device index as addController does; SDL's removal event carries the
// former. An id without a slot closes nothing, yet the shared gamepad state is still released
// below.
void SdlInput::removeController(std::int32_t instanceId) {
    for (Controller& c : controllers_) {
        if (c.instanceId != instanceId) continue;
        if (c.handle) SDL_GameControllerClose(c.handle);
        c = Controller{};
    }
    // The merged state belongs to whichever pad moved last; unplugging one lets everything go.
    Input::setGamepadConnected(false);
    // The call above cleared axes and buttons along with the flag; this one restores just the flag
    // if another pad remains.
    if (connectedControllers() > 0) Input::setGamepadConnected(true);
}

// Gives each SDL finger a small index, which becomes the fingerId that Input sees. A finger is
// known by its device and finger ids together, as two touch devices may use the same finger id.
// Returns -1 when the finger is unknown and create is false, or when no slot is free.
int SdlInput::fingerSlot(std::int64_t device, std::int64_t finger, bool create) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].device == device && fingers_[i].finger == finger)
            return static_cast<int>(i);
    if (!create) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i].used) {
            fingers_[i] = Finger{device, finger, true};
            return static_cast<int>(i);
        }
    return -1;
}

// Remembers both sides of a modifier so that the engine key stays held until neither is down. With
// both shifts held, letting go of the left leaves the right one set, and Shift is still reported
// as held.
void SdlInput::setModifier(int which, bool down) {
    modifiers_[static_cast<std::size_t>(which)] = down;
    const int pair = which / 2;
    const bool either =
        modifiers_[static_cast<std::size_t>(pair * 2)] || modifiers_[static_cast<std::size_t>(pair * 2 + 1)];
    // The order must match the index pairs of modifierIndex: 0 and 1 Shift, 2 and 3 Control, 4 and
    // 5 Alt.
    static constexpr Key kKeys[] = {Key::Shift, Key::Control, Key::Alt};
    Input::setKey(kKeys[pair], either);
}

void SdlInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL can also report a finger as a mouse. Those copies carry this id and are dropped here
        // and in the button and wheel cases, so one tap does not count as both a touch and a
        // click.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        Input::setMousePosition(mousePixels(event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        // Translates to Input's numbering of 0 left, 1 right, 2 middle; SDL puts the middle button
        // before the right one. Other buttons stay at -1 and are ignored.
        int button = -1;
        if (event.button.button == SDL_BUTTON_LEFT) button = 0;
        if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
        if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
        if (button < 0) return;
        // The position goes in first, so the button change is recorded together with the place
        // where it happened, even if no motion event came before it.
        Input::setMousePosition(mousePixels(event.button.x, event.button.y));
        Input::setMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // With a flipped wheel direction SDL reports the values with the opposite sign;
        // multiplying by -1 brings them back to the usual one.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        Input::addMouseScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return; // made up from the mouse
        // A slot is claimed by a finger going down and by nothing else. A motion or lift from a
        // finger without one, such as a finger still resting on the screen after focus was lost,
        // gets -1 and is ignored.
        const int id =
            fingerSlot(event.tfinger.touchId, event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) return;
        const Vector2 position = fingerPixels(event.tfinger.x, event.tfinger.y);
        if (event.type == SDL_FINGERDOWN) {
            Input::pressTouch(id, position);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::moveTouch(id, position);
        } else {
            Input::releaseTouch(id, position);
            // The slot is free at once, so another finger may take the same id within this frame.
            // Input copes by adding a new touch beside the ended one and searching from the
            // newest.
            fingers_[static_cast<std::size_t>(id)].used = false;
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat while a key is held brings no change of state.
        if (event.key.repeat) return;
        const bool down = event.type == SDL_KEYDOWN;
        // Modifiers are taken out before keyFromScancode, which would turn them into Unknown, and
        // Input::setKey drops that.
        if (const int modifier = modifierIndex(event.key.keysym.scancode); modifier >= 0) {
            setModifier(modifier, down);
            return;
        }
        Input::setKey(keyFromScancode(event.key.keysym.scancode), down);
        return;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For this event which is a device index; for the removal below it is an instance id. The
        // two must not be swapped.
        addController(event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        removeController(event.cdevice.which);
        return;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL's range is -32768 to 32767, so full deflection one way comes out just under -1;
        // Input::setGamepadAxis clamps it.
        const float value = static_cast<float>(event.caxis.value) / 32767.f;
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            Input::setGamepadAxis(GamepadAxis::LeftX, value);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            Input::setGamepadAxis(GamepadAxis::LeftY, -value);
            break; // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX:
            Input::setGamepadAxis(GamepadAxis::RightX, value);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            Input::setGamepadAxis(GamepadAxis::RightY, -value);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            Input::setGamepadAxis(GamepadAxis::LeftTrigger, value);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Input::setGamepadAxis(GamepadAxis::RightTrigger, value);
            break;
        default:
            break;
        }
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // The event's controller id is not looked at: pads all feed one shared state, so any of
        // them can play.
        GamepadButton button{};
        if (buttonFromSdl(event.cbutton.button, button))
            Input::setGamepadButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has focus never reach us.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Held input is let go in Input, and the bookkeeping here must be cleared with it. If
            // the right shift stayed marked as down, a later press and release of the left one
            // would leave Shift held. Freed finger slots mean that a finger counts again from its
            // next touch-down.
            Input::releaseAll();
            for (Finger& f : fingers_)
                f.used = false;
            modifiers_.fill(false);
        }
        return;
    default:
        return;
    }
}

} // namespace ob
