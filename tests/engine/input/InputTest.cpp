// The frame life of input: touches move through their phases, presses are "down" for one frame,
// and the game controller's sticks get their dead zone.
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob {
namespace {

// Drives the static input state through whole engine frames and checks what a game would read in
// each of them. Tests report raw presses, moves and axis values directly, then play a frame, at
// whose end the input system ages the state: one-frame flags clear, touches settle and finished
// ones leave. Because the state is static, the fixture resets it before and after each test.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        Input::reset();
        world.engine().addSystem(input);
        world.load([](Scene& s) { s.createObject("empty"); });
    }
    ~InputTest() override { Input::reset(); }

    // Declared before the world, so it is destroyed after the world whose engine it was added to.
    InputSystem input;
    test::TestWorld world;
};

TEST_F(InputTest, TouchPhasesAgeAtTheEndOfEachFrame) {
    Input::pressTouch(3, {100, 200});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).fingerId, 3);

    // Moving in the frame it went down keeps the press visible as Began.
    Input::moveTouch(3, {110, 200});
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    world.frames(1);
    // The press has aged and the move made in the same frame never shows as Moved, though the
    // position below includes it.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(0).position, Vector2(110, 200));

    Input::moveTouch(3, {130, 190});
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    // Measured from the position at the last frame's end: (130, 190) - (110, 200) = (20, -10).
    EXPECT_EQ(Input::touch(0).deltaPosition, Vector2(20, -10));
    world.frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(0).deltaPosition, Vector2(0, 0));

    Input::releaseTouch(3);
    // A released touch stays listed for the rest of its frame so that the game can see it end; the
    // frame's end removes it.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    world.frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SeveralFingersKeepTheirOwnIdsAndOrder) {
    Input::pressTouch(0, {10, 10});
    Input::pressTouch(1, {500, 10});
    world.frames(1);
    Input::releaseTouch(0);
    Input::moveTouch(1, {520, 30});
    // The ended finger still holds index 0 here, so finger 1 stays at index 1. One frame later it
    // moves to index 0, which is why a finger must be followed by its id and not by its index.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Moved);
    world.frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).fingerId, 1);
    ASSERT_NE(Input::findTouch(1), nullptr);
    EXPECT_EQ(Input::findTouch(0), nullptr);

    // An id coming back in the frame its last touch ended is a new touch beside the ended one.
    Input::releaseTouch(1);
    Input::pressTouch(1, {40, 40});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Began);
    world.frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // Only the ended touch was dropped; the new one with the same id lives on.
    EXPECT_EQ(Input::touch(0).position, Vector2(40, 40));
}

TEST_F(InputTest, PressesAreDownAndUpForExactlyOneFrame) {
    // The lambdas capture nothing and so convert to plain function pointers, which lets one
    // sequence of checks run over mouse, key and pad alike.
    struct Probe {
        const char* name;
        void (*set)(bool);
        bool (*held)();
        bool (*down)();
        bool (*up)();
    };
    const Probe probes[] = {
        {"mouse", [](bool d) { Input::setMouseButton(0, d); }, [] { return Input::mouseButton(0); },
         [] { return Input::mouseButtonDown(0); }, [] { return Input::mouseButtonUp(0); }},
        {"key", [](bool d) { Input::setKey(Key::Space, d); }, [] { return Input::key(Key::Space); },
         [] { return Input::keyDown(Key::Space); }, [] { return Input::keyUp(Key::Space); }},
        {"pad", [](bool d) { Input::setGamepadButton(GamepadButton::A, d); },
         [] { return Input::gamepadButton(GamepadButton::A); },
         [] { return Input::gamepadButtonDown(GamepadButton::A); },
         [] { return Input::gamepadButtonUp(GamepadButton::A); }},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        p.set(true);
        p.set(true); // a repeated report is no new press
        EXPECT_TRUE(p.held());
        EXPECT_TRUE(p.down());
        world.frames(1);
        EXPECT_TRUE(p.held());
        // Still held, but the press itself was news for one frame only.
        EXPECT_FALSE(p.down());
        p.set(false);
        EXPECT_FALSE(p.held());
        // The release shows at once, in the frame it is reported, and is gone after that frame.
        EXPECT_TRUE(p.up());
        world.frames(1);
        EXPECT_FALSE(p.up());
    }
    // Other keys and buttons were never touched.
    EXPECT_FALSE(Input::key(Key::Enter));
    EXPECT_FALSE(Input::mouseButton(1));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingWithUpEvents) {
    Input::setKey(Key::W, true);
    Input::setMouseButton(0, true);
    Input::pressTouch(0, {1, 1});
    Input::setGamepadAxis(GamepadAxis::LeftY, 1);
    // Lets the presses age first, so what follows is the release of something held for longer than
    // a frame.
    world.frames(1);
    Input::releaseAll();
    EXPECT_TRUE(Input::keyUp(Key::W));
    EXPECT_TRUE(Input::mouseButtonUp(0));
    // Canceled rather than Ended, so a game can tell an interrupted touch from a finger lifted on
    // purpose. It still lasts until the frame's end like any finished touch.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::LeftY), 0);
    world.frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SticksHaveARadialDeadZoneAndStartSmoothlyAtItsEdge) {
    // With an edge of 0.2 the remaining length is stretched over 0 to 1: a push of 0.6 gives (0.6
    // - 0.2) / 0.8 = 0.5. The length is that of both axes together, so a diagonal push is not
    // judged one axis at a time.
    Input::setGamepadDeadZone(0.2f);
    struct Case {
        Vector2 raw;
        Vector2 expected;
    };
    const Case cases[] = {
        {{0.1f, 0.1f}, {0, 0}}, // inside the dead zone (length 0.14)
        {{0, 0.2f}, {0, 0}}, // on its edge
        {{0, 0.6f}, {0, 0.5f}}, // halfway between the edge and full
        {{0, -1}, {0, -1}}, // full down
        {{0.8f, 0.6f}, {0.8f, 0.6f}}, // full length along a diagonal keeps its direction
    };
    for (const Case& c : cases) {
        // Both axes are set before either is read, because each result depends on the length of
        // the pair.
        Input::setGamepadAxis(GamepadAxis::LeftX, c.raw.x);
        Input::setGamepadAxis(GamepadAxis::LeftY, c.raw.y);
        EXPECT_NEAR(Input::gamepadAxis(GamepadAxis::LeftX), c.expected.x, 1e-5f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(Input::gamepadAxis(GamepadAxis::LeftY), c.expected.y, 1e-5f) << c.raw.x << "," << c.raw.y;
    }
    // Triggers only move forward, from 0.
    Input::setGamepadAxis(GamepadAxis::RightTrigger, -0.5f);
    // A negative trigger value is held at 0 rather than read as a pull the other way.
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::RightTrigger), 0);
    Input::setGamepadAxis(GamepadAxis::RightTrigger, 1);
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::RightTrigger), 1);
    // The dead zone is a static setting, so it is put back for later tests.
    Input::setGamepadDeadZone(0.15f);
}

TEST_F(InputTest, UnpluggingThePadReleasesItsButtonsAndCentresItsSticks) {
    Input::setGamepadConnected(true);
    Input::setGamepadButton(GamepadButton::Start, true);
    Input::setGamepadAxis(GamepadAxis::RightX, -1);
    // The button's press ages here, so the up event below can come only from the disconnection.
    world.frames(1);
    Input::setGamepadConnected(false);
    EXPECT_FALSE(Input::gamepadConnected());
    EXPECT_TRUE(Input::gamepadButtonUp(GamepadButton::Start));
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::RightX), 0);
}

} // namespace
} // namespace ob
