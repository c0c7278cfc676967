// Buttons, toggles, sliders and key bindings: what a press, a click or a value change does, and
// keys and gamepad buttons pressing the on-screen widgets exactly as fingers do.
#include "UiWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>
#include <vector>

namespace ob {
namespace {

using test::PointerRecorder;

// The middle of the default 1280x720 screen, where an element anchored and pivoted at its centre
// with no offset sits.
const Vector2 kCentre{640, 360};

TEST(ButtonTest, ANonInteractableButtonNeitherClicksNorDarkens) {
    test::UiWorld ui;
    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
    ui.load([&](Scene& s) {
        GameObject& c = test::makeCanvas(s);
        GameObject& object = test::makeElement(s, c, "button", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 0});
        image = &object.addComponent<Image>();
        button = &object.addComponent<Button>();
        button->addClickListener([&] { ++clicks; });
    });
    ui.frame();

    ui.press(0, kCentre);
    // The pressed look goes into the tint, which is kept apart from the colour, so releasing can
    // restore white without remembering anything of the game's.
    EXPECT_EQ(image->tint(), button->pressedTint);
    EXPECT_EQ(image->color, Color::white()); // the game's colour is left alone
    ui.release(0, kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), Color::white());

    // The same press and release is repeated with the button disabled. The count has to stay at
    // the 1 left by the first click, and the tint is the disabled one instead of white.
    button->interactable = false;
    ui.press(0, kCentre);
    ui.release(0, kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button->disabledTint);
}

TEST(ToggleTest, EachClickFlipsItShowsItsMarkAndTellsListenersOfChangesOnly) {
    test::UiWorld ui;
    Toggle* toggle = nullptr;
    Image* mark = nullptr;
    std::vector<bool> heard;
    ui.load([&](Scene& s) {
        GameObject& c = test::makeCanvas(s);
        GameObject& object = test::makeElement(s, c, "toggle", {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, {0, 0});
        object.addComponent<Image>();
        mark = &test::makeElement(s, object, "mark", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, {0, 0})
                    .addComponent<Image>();
        toggle = &object.addComponent<Toggle>();
        toggle->graphic = mark;
        toggle->addValueChangedListener([&](bool on) { heard.push_back(on); });
    });
    ui.frame();
    EXPECT_FALSE(mark->enabled());

    ui.press(0, kCentre);
    ui.release(0, kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    toggle->setIsOn(true); // no change, no call
    // The silent setter still updates the mark; it only leaves the listeners out.
    toggle->setIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->enabled());
    ui.press(1, kCentre);
    ui.release(1, kCentre);
    // The first click reports true, setIsOn(true) changes nothing, the silent call turns it off
    // unheard, and the second click turns it on again: true twice. Had the silent call not taken
    // effect, the second click would have reported false.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

// A switch that shows its state on every part: the track's colour, the knob's end, the word of
// each state, and a darker look while held.
TEST(ToggleTest, TheTrackTheKnobAndTheWordsShowTheStateAndAHoldDarkensThem) {
    test::UiWorld ui;
    Toggle* toggle = nullptr;
    Image* track = nullptr;
    Image* on = nullptr;
    Image* off = nullptr;
    UiRect* knob = nullptr;
    ui.load([&](Scene& s) {
        GameObject& c = test::makeCanvas(s);
        GameObject& object = test::makeElement(s, c, "switch", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60}, {0, 0});
        track = &object.addComponent<Image>();
        // The on image covers x 590 to 630 and the off image 650 to 690, so a press at x 640 falls
        // between them, on the track itself.
        on = &test::makeElement(s, object, "on", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 30}, {-30, 0})
                  .addComponent<Image>();
        off = &test::makeElement(s, object, "off", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 30}, {30, 0})
                   .addComponent<Image>();
        knob = &test::makeElement(s, object, "knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {0, 0})
                    .addComponent<UiRect>();
        toggle = &object.addComponent<Toggle>();
        // The colour for on comes first, then the one for off.
        toggle->paints.push_back({track, Color(0, 1, 0, 1), Color(0.2f, 0.2f, 0.2f, 1)});
        toggle->graphic = on;
        toggle->offGraphic = off;
        toggle->knob = knob;
        // The knob moves this far to either side of its middle: x 610 when off, 670 when on.
        toggle->knobTravel = 30;
    });
    ui.frame();
    struct Seen {
        bool onShown, offShown;
        float knobX;
        Color trackColor;
    };
    // Reads the widgets afresh at each call and copies the values, so the snapshot taken before
    // the click is not altered by it.
    auto seen = [&] { return Seen{on->enabled(), off->enabled(), knob->screenCenter().x, track->color}; };
    const Seen before = seen();
    EXPECT_FALSE(before.onShown);
    EXPECT_TRUE(before.offShown);
    EXPECT_FLOAT_EQ(before.knobX, 640 - 30);
    EXPECT_EQ(before.trackColor, Color(0.2f, 0.2f, 0.2f, 1));

    ui.press(0, kCentre);
    EXPECT_TRUE(toggle->isPressed());
    EXPECT_EQ(track->tint(), toggle->pressedTint);
    // Only the off image is checked along with the track, as the on image is hidden until the
    // switch flips.
    EXPECT_EQ(off->tint(), toggle->pressedTint);
    EXPECT_FALSE(toggle->isOn()) << "it flips on the release, as a click";
    ui.release(0, kCentre);
    EXPECT_EQ(track->tint(), Color::white());
    const Seen after = seen();
    EXPECT_TRUE(after.onShown);
    EXPECT_FALSE(after.offShown);
    EXPECT_FLOAT_EQ(after.knobX, 640 + 30);
    EXPECT_EQ(after.trackColor, Color(0, 1, 0, 1));

    // Hidden while held, it forgets the hold.
    ui.press(1, kCentre);
    // The finger stays down through both calls. Coming back must not bring the dark look back, and
    // the late release must not change it either.
    toggle->gameObject().setActive(false);
    toggle->gameObject().setActive(true);
    EXPECT_EQ(track->tint(), Color::white());
    ui.release(1, kCentre);
    EXPECT_EQ(track->tint(), Color::white());
}

class SliderTest : public ::testing::Test {
protected:
    // The bar is rebuilt for each test, so each starts at value 0 with nothing heard. The pointers
    // are filled here, after the members' own null initialisers have run.
    SliderTest() {
        ui.load([this](Scene& s) {
            GameObject& c = test::makeCanvas(s);
            GameObject& bar = test::makeElement(s, c, "bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0});
            bar.addComponent<Image>();
            GameObject& fillObject = s.createObject("fill", &bar.transform());
            fill = &fillObject.addComponent<UiRect>();
            fill->stretch();
            // The fill lies over the bar, so it is left out of pointer picking and presses go to
            // the bar, which carries the slider.
            fillObject.addComponent<Image>().raycastTarget = false;
            slider = &bar.addComponent<Slider>();
            slider->fillRect = fill;
            slider->addValueChangedListener([this](float v) { heard.push_back(v); });
        });
        ui.frame();
    }

    test::UiWorld ui;
    Slider* slider = nullptr;
    UiRect* fill = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, TheFillShowsTheValueFromTheStartEdge) {
    struct Case {
        Slider::Direction direction;
        float value;
        Rect expected; // screen pixels: the bar spans x 440..840, y 340..380
    };
    // A value of 0.25 fills 100 of the bar's 400 pixels: from 440 when it starts at the left, from
    // 840 - 100 = 740 when it starts at the right. With y upwards, half of the height from the top
    // is 360 to 380.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 0.25f, {440, 340, 100, 40}},
        {Slider::Direction::RightToLeft, 0.25f, {740, 340, 100, 40}},
        {Slider::Direction::BottomToTop, 0.5f, {440, 340, 400, 20}},
        {Slider::Direction::TopToBottom, 0.5f, {440, 360, 400, 20}},
        {Slider::Direction::LeftToRight, 2.f, {440, 340, 400, 40}}, // clamped to the maximum
    };
    for (const Case& c : cases) {
        // The second case keeps the value of the first, so there the direction alone has to move
        // the fill.
        slider->direction = c.direction;
        slider->setValue(c.value);
        // The fill's rectangle is read only after a frame has run with the new settings.
        ui.frame();
        const Rect r = fill->screenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << static_cast<int>(c.direction);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << static_cast<int>(c.direction);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << static_cast<int>(c.direction);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << static_cast<int>(c.direction);
    }
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(SliderTest, ListenersHearEveryChangeAndOnlyChanges) {
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    slider->setValueWithoutNotify(0.7f);
    slider->setValue(-1);
    // The repeated 0.5 and the silent 0.7 are not heard. The -1 is clamped first, so the listener
    // gets 0, which counts as a change because the value was 0.7 by then.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0}));
}

TEST_F(SliderTest, ADraggableSliderFollowsThePointerAndAFixedOneDoesNot) {
    ui.press(0, {540, 360});
    EXPECT_EQ(slider->value(), 0); // display only by default
    ui.release(0, {540, 360});

    slider->draggable = true;
    ui.press(0, {540, 360});
    // The value is the pointer's place along the bar: (540 - 440) / 400 = 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // The finger leaves both the bar and the screen, yet the slider it pressed keeps following it
    // and stops at 1. Unlike press and release, a move runs no frame, so one is run by hand.
    Input::moveTouch(0, {2000, 360}); // beyond the end
    ui.frame();
    EXPECT_EQ(slider->value(), 1);
    ui.release(0, {2000, 360});
}

class KeyBindingTest : public ::testing::Test {
protected:
    KeyBindingTest() {
        ui.load([this](Scene& s) {
            GameObject& c = test::makeCanvas(s);
            fire = &test::makeWidget(s, c, "fire", {300, -200});
            // Two keys and a gamepad button all press this one widget, which the tests use to
            // overlap them.
            fire->gameObject().addComponent<KeyBinding>(
                std::initializer_list<Key>{Key::Space, Key::J},
                std::initializer_list<GamepadButton>{GamepadButton::A});
            settings = &test::makeWidget(s, c, "settings", {-300, 200});
            settings->gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Escape});
            // The button shares its object with a recorder and both receive the same presses, so a
            // test can compare raw downs with clicks.
            button = &settings->gameObject().addComponent<Button>();
            button->addClickListener([this] { ++clicks; });
        });
        ui.frame();
    }

    test::UiWorld ui;
    PointerRecorder* fire = nullptr;
    PointerRecorder* settings = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(KeyBindingTest, AKeyPressesItsWidgetLikeAFingerWhileHeld) {
    Input::setKey(Key::Space, true);
    ui.frame();
    EXPECT_TRUE(fire->held());
    EXPECT_TRUE(fire->last.fromKey);
    // 640 + 300 and 360 - 200.
    EXPECT_EQ(fire->last.position, Vector2(940, 160)); // its centre on screen
    ui.frames(10);
    // Holding the key for ten more frames does not repeat the press.
    EXPECT_EQ(fire->downs, 1);

    // A second bound key held meanwhile keeps it pressed until both are up.
    Input::setKey(Key::J, true);
    ui.frame();
    Input::setKey(Key::Space, false);
    ui.frame();
    EXPECT_TRUE(fire->held());
    Input::setKey(Key::J, false);
    ui.frame();
    EXPECT_FALSE(fire->held());
    // The two overlapping keys made one press, hence a single click when the last of them came up.
    EXPECT_EQ(fire->clicks, 1);
    EXPECT_EQ(settings->downs, 0);
}

TEST_F(KeyBindingTest, AKeyAndAFingerOnTheSameWidgetAreSeparatePresses) {
    Input::setGamepadButton(GamepadButton::A, true);
    ui.frame();
    ui.press(0, {940, 160});
    // One down comes from the gamepad button and one from the finger. The recorder is held while
    // downs exceed ups: 2 against 1 once the button is up, 2 against 2 after the finger lifts.
    EXPECT_EQ(fire->downs, 2);
    Input::setGamepadButton(GamepadButton::A, false);
    ui.frame();
    EXPECT_TRUE(fire->held()); // the finger still holds it
    ui.release(0, {940, 160});
    EXPECT_FALSE(fire->held());
}

TEST_F(KeyBindingTest, ABoundButtonClicksOnReleaseAndNotWhileHidden) {
    Input::setKey(Key::Escape, true);
    ui.frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 0);
    Input::setKey(Key::Escape, false);
    ui.frame();
    EXPECT_EQ(clicks, 1);

    settings->gameObject().setActive(false);
    Input::setKey(Key::Escape, true);
    ui.frame();
    Input::setKey(Key::Escape, false);
    ui.frame();
    EXPECT_EQ(clicks, 1);
    // The one down is from the first, visible press: a hidden widget gets no press at all, not
    // merely no click.
    EXPECT_EQ(settings->downs, 1);
}

} // namespace
} // namespace ob
