// The on-screen stick: a finger or the mouse pressed inside it steers it, clamped to the unit
// circle with a dead zone at rest; keys and the gamepad steer the same stick; the knob follows.
#include "platform/controls/FixedJoystick.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob {
namespace {

// A 200x200 stick anchored bottom-left at (60, 60): centre (160, 160), radius 100 pixels.
const Vector2 kCentre{160, 160};

class FixedJoystickTest : public ::testing::Test {
protected:
    FixedJoystickTest() {
        ui.load([this](Scene& s) {
            GameObject& canvas = test::makeCanvas(s);
            GameObject& base = test::makeElement(s, canvas, "joystick", {0, 0}, {0, 0}, {200, 200}, {60, 60});
            base.addComponent<Image>();
            GameObject& knobObject =
                test::makeElement(s, base, "knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, {0, 0});
            knobObject.addComponent<Image>().raycastTarget = false;
            stick = &base.addComponent<FixedJoystick>();
            stick->knob = knobObject.getComponent<UiRect>();
        });
        ui.frame();
    }

    static float length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

    test::UiWorld ui;
    FixedJoystick* stick = nullptr;
};

TEST_F(FixedJoystickTest, RegistersItselfAsTheSingleInstance) {
    EXPECT_EQ(FixedJoystick::Instance, stick);
}

TEST_F(FixedJoystickTest, DraggingToTheEdgeAndBeyondGivesLengthOne) {
    ui.press(0, kCentre + Vector2(0, 40));
    EXPECT_NEAR(stick->direction().y, 0.4f, 1e-4f);
    Input::moveTouch(0, kCentre + Vector2(0, 100)); // the rim
    ui.frame();
    EXPECT_NEAR(stick->direction().y, 1, 1e-4f);
    Input::moveTouch(0, kCentre + Vector2(300, 300)); // far outside, on the diagonal
    ui.frame();
    EXPECT_NEAR(length(stick->direction()), 1, 1e-4f);
    EXPECT_NEAR(stick->direction().x, std::sqrt(0.5f), 1e-4f);
    // The knob is drawn at the direction, on the rim.
    EXPECT_NEAR(stick->knob->anchoredPosition().x, 100 * std::sqrt(0.5f), 1e-3f);

    ui.release(0, kCentre + Vector2(300, 300));
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    EXPECT_EQ(stick->knob->anchoredPosition(), Vector2(0, 0));
}

TEST_F(FixedJoystickTest, InsideTheDeadZoneItReadsZero) {
    ui.press(0, kCentre + Vector2(6, -7)); // 0.09 of the radius
    EXPECT_TRUE(stick->isHeld());
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    Input::moveTouch(0, kCentre + Vector2(0, -12));
    ui.frame();
    EXPECT_NEAR(stick->direction().y, -0.12f, 1e-4f);
}

TEST_F(FixedJoystickTest, KeysAndTheGamepadPushItToo) {
    struct Case {
        const char* name;
        Key key;
        GamepadButton pad;
        Vector2 expected;
    };
    const Case cases[] = {
        {"W", Key::W, GamepadButton::Count, {0, 1}},
        {"Up", Key::Up, GamepadButton::Count, {0, 1}},
        {"S", Key::S, GamepadButton::Count, {0, -1}},
        {"Down", Key::Down, GamepadButton::Count, {0, -1}},
        {"A", Key::A, GamepadButton::Count, {-1, 0}},
        {"Right", Key::Right, GamepadButton::Count, {1, 0}},
        {"pad down", Key::Unknown, GamepadButton::DpadDown, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::setKey(c.key, true);
        Input::setGamepadButton(c.pad, true);
        ui.frame();
        EXPECT_EQ(stick->direction(), c.expected);
        Input::setKey(c.key, false);
        Input::setGamepadButton(c.pad, false);
        ui.frame();
        EXPECT_EQ(stick->direction(), Vector2(0, 0));
    }
    // Opposite keys cancel; a diagonal stays inside the circle.
    Input::setKey(Key::W, true);
    Input::setKey(Key::S, true);
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    Input::setKey(Key::S, false);
    Input::setKey(Key::D, true);
    EXPECT_NEAR(length(stick->direction()), 1, 1e-5f);
    Input::reset();

    Input::setGamepadDeadZone(0);
    Input::setGamepadAxis(GamepadAxis::LeftY, -0.5f);
    EXPECT_NEAR(stick->direction().y, -0.5f, 1e-5f);
    Input::setGamepadDeadZone(0.15f);
}

TEST_F(FixedJoystickTest, TheFirstFingerKeepsItAndAHiddenStickLetsGo) {
    ui.press(0, kCentre + Vector2(50, 0));
    ui.press(1, kCentre + Vector2(-50, 0)); // a second thumb lands on it too
    EXPECT_NEAR(stick->direction().x, 0.5f, 1e-4f);
    ui.release(1, kCentre);
    EXPECT_NEAR(stick->direction().x, 0.5f, 1e-4f);

    Input::setKey(Key::W, true);
    stick->gameObject().setActive(false);
    ui.frame();
    EXPECT_EQ(stick->direction(), Vector2(0, 0)); // neither the finger nor the key reach it
    stick->gameObject().setActive(true);
    ui.frame();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->direction(), Vector2(0, 1));
    Input::setKey(Key::W, false);
    ui.release(0, kCentre);
}

} // namespace
} // namespace ob
