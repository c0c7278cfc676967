// Keys walking a panel of widgets: the first key only shows where the highlight is, hidden rows
// are passed over, a column remembers the row it was left from, a slider steps, and a press of a
// pointer takes the highlight away.
#include "engine/ui/Navigation.h"

#include "UiWorld.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

// Two columns of widgets share one panel: first above second on the left, and hidden, flip and bar
// on the right. Tests send input, run frames, then compare the name of the focused widget and the
// state of the highlight.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        ui.load([this](Scene& s) {
            GameObject& c = test::makeCanvas(s);
            GameObject& panel =
                test::makeElement(s, c, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600}, {0, 0});
            // Anchor and pivot are both the centre, so a position here is an offset from the
            // middle of the panel. The panel is centred on the screen, so first at (-200, 100) has
            // its centre at (640 - 200, 360 + 100) = (440, 460).
            auto widget = [&](const char* name, Vector2 at) -> GameObject& {
                GameObject& o = test::makeElement(s, panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 60}, at);
                o.addComponent<Image>();
                return o;
            };
            GameObject& first = widget("first", {-200, 100});
            first.addComponent<Button>().addClickListener([this] { ++clicks; });
            GameObject& second = widget("second", {-200, 0});
            second.addComponent<Button>();
            GameObject& hidden = widget("hidden", {200, 100});
            hidden.addComponent<Toggle>();
            // Inactive but still listed as the top row of the right column, so entering that
            // column has to skip it.
            hidden.setActive(false);
            GameObject& flip = widget("flip", {200, 0});
            toggle = &flip.addComponent<Toggle>();
            GameObject& bar = widget("bar", {200, -100});
            slider = &bar.addComponent<Slider>();
            // Halfway, so there is room to step both ways.
            slider->setValueWithoutNotify(0.5f);
            // Much smaller than the widgets, so a width of 100 later proves that navigation
            // resized it.
            highlight = test::makeElement(s, panel, "highlight", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0})
                            .getComponent<UiRect>();
            keys = &panel.addComponent<Navigation>();
            // The outer list holds columns, each listing its rows from top to bottom. A row pairs
            // a widget with a callback for when the highlight comes to it, which may be empty.
            keys->columns = {{{{&first, [this] { ++firstFocused; }}}, {{&second, {}}}},
                             {{{&hidden, {}}}, {{&flip, {}}}, {{&bar, {}}}}};
            keys->highlight = highlight;
            // With no margin the highlight has exactly the size of the widget it surrounds.
            keys->highlightMargin = 0;
        });
        ui.frame();
    }
    // The key is down for one frame and up for the next, so two taps of the same key count as two
    // presses.
    void tap(Key key) {
        Input::setKey(key, true);
        ui.frame();
        Input::setKey(key, false);
        ui.frame();
    }
    std::string focused() const { return keys->focused() ? keys->focused()->name() : ""; }

    test::UiWorld ui;
    Navigation* keys = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    UiRect* highlight = nullptr;
    int clicks = 0;
    int firstFocused = 0;
};

TEST_F(NavigationTest, TheFirstKeyShowsTheHighlightAndPressesNothing) {
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(highlight->gameObject().activeSelf());
    tap(Key::Enter);
    EXPECT_EQ(focused(), "first");
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(highlight->gameObject().activeSelf());
    EXPECT_EQ(highlight->screenRect().width, 100) << "the highlight lies around the widget";
    EXPECT_EQ(highlight->screenCenter(), Vector2(440, 460));
    tap(Key::Enter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(NavigationTest, HiddenRowsArePassedOverAndAColumnRemembersItsRow) {
    tap(Key::Down); // shows
    tap(Key::S);
    EXPECT_EQ(focused(), "second");
    tap(Key::Right);
    EXPECT_EQ(focused(), "flip") << "the hidden first row of the column is passed over";
    tap(Key::Space);
    EXPECT_TRUE(toggle->isOn());
    tap(Key::Down);
    EXPECT_EQ(focused(), "bar");
    // On the slider, left and right change the value instead of the column: 0.5 to 0.6 here, then
    // two steps back to 0.4, with the focus staying on bar.
    tap(Key::Right);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f) << "across a slider steps it";
    tap(Key::Left);
    tap(Key::Left);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_EQ(focused(), "bar");
    // The highlight has to leave the slider first, since left would only step it. From flip, the A
    // key crosses to the other column.
    tap(Key::Up);
    tap(Key::A);
    EXPECT_EQ(focused(), "second") << "back to the row the column was left from";
    tap(Key::W);
    EXPECT_EQ(focused(), "first");
    EXPECT_EQ(firstFocused, 1) << "told when the highlight comes to it (it started there)";
    tap(Key::W);
    EXPECT_EQ(focused(), "first") << "the top row stays";
}

TEST_F(NavigationTest, AGamepadWalksTooAndAPointerTakesTheHighlightAway) {
    // The first press only shows the highlight on first, the second moves it to second, and A then
    // presses second, which has no listener and keeps the focus.
    for (GamepadButton b : {GamepadButton::DpadDown, GamepadButton::DpadDown, GamepadButton::A}) {
        Input::setGamepadButton(b, true);
        ui.frame();
        Input::setGamepadButton(b, false);
        ui.frame();
    }
    EXPECT_EQ(focused(), "second");
    Input::setGamepadAxis(GamepadAxis::LeftX, 1);
    ui.frames(3);
    EXPECT_EQ(focused(), "flip") << "a stick held over counts once";
    // An axis keeps its value until it is set again, so the stick is centred before the pointer
    // part begins.
    Input::setGamepadAxis(GamepadAxis::LeftX, 0);
    ui.frame();

    // The panel spans x 240 to 1040, so this point is outside it: a press takes the highlight away
    // even when it hits no widget.
    ui.press(0, {100, 100});
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(highlight->gameObject().activeSelf());
    ui.release(0, {100, 100});
}

} // namespace
} // namespace ob
