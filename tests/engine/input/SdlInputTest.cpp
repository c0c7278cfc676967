// SDL's events become the engine's input: pixels from the bottom-left, fingers with their own
// ids, made-up mouse events from touches dropped, keys by position, the pad's y turned up.
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace ob {
namespace {

// Feeds hand-built SDL events to the translator and reads the outcome from the engine's static
// input state. No engine runs here, so a test that needs a new frame ends the current one itself.
// Mouse and finger positions both depend on the screen size and pixel density, which the fixture
// fixes. Input and screen are shared static state and are put back after each test.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() {
        Input::reset();
        // The size is in drawable pixels: at density 2 the window measures 400 by 300 points, the
        // unit of SDL's mouse coordinates.
        Screen::setSize(800, 600, 2);
    }
    ~SdlInputTest() override {
        Input::reset();
        Screen::setSize(1280, 720);
    }

    // The which field names the mouse that sent the event; 0 stands for a real one here, while
    // SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
    static SDL_Event mouseButton(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Coordinates are fractions of the window from 0 to 1, measured from the top-left as SDL
    // reports them.
    static SDL_Event finger(Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Only the scancode is filled in, the key's place on the keyboard, so the letter printed by
    // the current layout plays no part.
    static SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }

    SdlInput sdl;
};

TEST_F(SdlInputTest, MouseLandsInDrawablePixelsFromTheBottomLeft) {
    sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 50));
    EXPECT_TRUE(Input::mouseButtonDown(0));
    // Window points times the pixel density, y flipped against the drawable height.
    EXPECT_EQ(Input::mousePosition(), Vector2(200, 500));
    sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 100, 50));
    // SDL numbers the right button 3 and the left 1; the engine has them as 1 and 0.
    EXPECT_TRUE(Input::mouseButton(1));
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 100, 50));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.x = 300;
    sdl.handleEvent(motion);
    EXPECT_FALSE(Input::mouseButton(0));
    // Had the motion been taken, the position would be (600, 600): 300 points times 2, and y = 0
    // flipped to the top.
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
    // And touches made up from the mouse are not fingers.
    sdl.handleEvent(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, FingersGetSmallSeparateIdsThatAreReusedAfterRelease) {
    sdl.handleEvent(finger(SDL_FINGERDOWN, 7, 1001, 0.25f, 0.75f));
    sdl.handleEvent(finger(SDL_FINGERDOWN, 7, 2002, 0.5f, 0.5f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    // x is 0.25 * 800 = 200, and y is (1 - 0.75) * 600 = 150.
    EXPECT_EQ(Input::touch(0).position, Vector2(200, 150)); // normalised from the top-left
    sdl.handleEvent(finger(SDL_FINGERMOTION, 7, 2002, 0.75f, 0.5f));
    EXPECT_EQ(Input::touch(1).position, Vector2(600, 300));

    sdl.handleEvent(finger(SDL_FINGERUP, 7, 1001, 0.25f, 0.75f));
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    // Removes the ended touch, so the lookup of id 0 below can find only the new finger.
    Input::endFrame();
    sdl.handleEvent(finger(SDL_FINGERDOWN, 7, 3003, 0.1f, 0.1f));
    ASSERT_NE(Input::findTouch(0), nullptr); // the freed id comes back first
    EXPECT_EQ(Input::findTouch(0)->phase, TouchPhase::Began);
    // Finger 2002 keeps id 1 throughout, although a lower id was free for a while.
    EXPECT_EQ(Input::findTouch(1)->phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, KeysFollowTheirPlaceAndFoldBothModifierSides) {
    sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_W));
    sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_F11));
    // SDL places the scancode of 0 after that of 9, so the digits do not run upwards from 0.
    sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_0));
    EXPECT_TRUE(Input::key(Key::W));
    EXPECT_TRUE(Input::key(Key::F11));
    EXPECT_TRUE(Input::key(Key::Digit0));

    // Without this the first press of W would still count as down, and the check on the repeat
    // would fail.
    Input::endFrame();
    sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_W, 1)); // auto-repeat is no new press
    EXPECT_FALSE(Input::keyDown(Key::W));

    sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_LALT));
    sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_RALT));
    sdl.handleEvent(key(SDL_KEYUP, SDL_SCANCODE_LALT));
    EXPECT_TRUE(Input::key(Key::Alt)); // the right one is still down
    sdl.handleEvent(key(SDL_KEYUP, SDL_SCANCODE_RALT));
    EXPECT_FALSE(Input::key(Key::Alt));
}

TEST_F(SdlInputTest, ControllerAxesPointUpAndButtonsMap) {
    // With no dead zone the axis value comes through unscaled.
    Input::setGamepadDeadZone(0);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -32767; // SDL: pushed away from the player
    sdl.handleEvent(axis);
    // -32767 / 32767 is -1, turned to 1 because the engine's y points up.
    EXPECT_FLOAT_EQ(Input::gamepadAxis(GamepadAxis::LeftY), 1);

    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    sdl.handleEvent(button);
    EXPECT_TRUE(Input::gamepadButton(GamepadButton::DpadDown));
    // Puts back the shared setting changed above.
    Input::setGamepadDeadZone(0.15f);
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfWhatWasHeld) {
    sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    sdl.handleEvent(finger(SDL_FINGERDOWN, 1, 5, 0.5f, 0.5f));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.handleEvent(focus);
    EXPECT_FALSE(Input::key(Key::Space));
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
    // Its late release is dropped rather than ending some other finger.
    Input::endFrame();
    // The cancelled touch left with the frame, so a count of 0 also shows that this event adds
    // nothing.
    sdl.handleEvent(finger(SDL_FINGERUP, 1, 5, 0.5f, 0.5f));
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
} // namespace ob
