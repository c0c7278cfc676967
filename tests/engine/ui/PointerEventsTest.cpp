// Pointers and widgets: presses go to the topmost target, the release always returns to the
// widget that took the press, several fingers hold several widgets, and a click needs both ends
// on the same widget.
#include "UiWorld.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

using test::PointerRecorder;

// Screen points of the two widgets below at 1280x720 (the canvas centre is (640, 360)).
const Vector2 kLeft{440, 360};
const Vector2 kRight{840, 360};
const Vector2 kNowhere{640, 650};

// Both widgets carry a recorder that counts the pointer events they receive, and the tests compare
// those counts after each press, move or release.
class PointerEventsTest : public ::testing::Test {
protected:
    PointerEventsTest() {
        ui.load([this](Scene& s) {
            GameObject& canvas = test::makeCanvas(s);
            left = &test::makeWidget(s, canvas, "left", {-200, 0});
            right = &test::makeWidget(s, canvas, "right", {200, 0});
            // The button shares its object with the recorder, so one press reaches both: the
            // recorder shows the events delivered, while the listener shows whether the button
            // took them as a click.
            button = &left->gameObject().addComponent<Button>();
            button->addClickListener([this] { ++clicks; });
        });
        // The tests press at fixed screen points, so the widgets are laid out before the first
        // press.
        ui.frame();
    }

    test::UiWorld ui;
    PointerRecorder* left = nullptr;
    PointerRecorder* right = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(PointerEventsTest, ReleasedElsewhereTheWidgetGetsItsUpButNoClick) {
    ui.press(0, kLeft);
    EXPECT_EQ(left->downs, 1);
    EXPECT_TRUE(button->isPressed());
    // The finger is now over the right widget, yet the drag still goes to the left one, which took
    // the press.
    Input::moveTouch(0, kRight);
    ui.frame();
    EXPECT_GE(left->drags, 1);
    ui.release(0, kRight);

    EXPECT_EQ(left->ups, 1);
    // The up carries both ends of the gesture: where the finger was lifted, and the unchanged
    // point where it went down, 400 pixels to the left.
    EXPECT_EQ(left->last.position, kRight);
    EXPECT_EQ(left->last.pressPosition, kLeft);
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    // The widget it ended over never took part.
    EXPECT_EQ(right->downs + right->ups + right->clicks, 0);
}

TEST_F(PointerEventsTest, DownAndUpOnTheSameWidgetClicks) {
    struct Case {
        const char* name;
        std::function<void(test::UiWorld&)> tap;
    };
    // Each of these must give exactly one click. The first lifts at (450, 365), slightly away from
    // the press but still on the widget, so a small slip does not cancel the click.
    const Case cases[] = {
        {"finger over two frames",
         [](test::UiWorld& w) { w.press(2, kLeft), w.release(2, kLeft + Vector2(10, 5)); }},
        {"finger within one frame",
         [](test::UiWorld& w) {
             // No frame runs between press and release, so the interface meets both at once and
             // must still deliver the down, the up and the click.
             Input::pressTouch(4, kLeft);
             w.release(4, kLeft);
         }},
        {"mouse",
         [](test::UiWorld& w) {
             // The position is set before the button goes down, so the press lands on the left
             // widget.
             Input::setMousePosition(kLeft);
             Input::setMouseButton(0, true);
             w.frame();
             Input::setMouseButton(0, false);
             w.frame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and the count keeps growing, so each is judged by its
        // difference.
        const int before = clicks;
        c.tap(ui);
        EXPECT_EQ(clicks, before + 1);
        // Equal counts mean no press is left open to disturb the next case.
        EXPECT_EQ(left->downs, left->ups);
        EXPECT_EQ(right->downs, 0);
    }
}

TEST_F(PointerEventsTest, TwoFingersHoldTwoWidgetsAndLetGoSeparately) {
    // Both presses are made before a single frame, so they arrive together, and each widget must
    // record the id of its own finger.
    Input::pressTouch(0, kLeft);
    Input::pressTouch(1, kRight);
    ui.frame();
    EXPECT_TRUE(left->held());
    EXPECT_TRUE(right->held());
    EXPECT_EQ(left->last.pointerId, 0);
    EXPECT_EQ(right->last.pointerId, 1);

    // Resting fingers cause no release, however many frames pass. Lifting finger 1 then clicks the
    // right widget and leaves the left one held.
    ui.frames(5);
    ui.release(1, kRight);
    EXPECT_TRUE(left->held());
    EXPECT_FALSE(right->held());
    EXPECT_EQ(right->clicks, 1);

    // A second finger landing on the held widget does not disturb the first.
    ui.press(2, kLeft);
    // One down came from finger 0 and one from finger 2. Lifting finger 0 closes only its own
    // press, so the widget has one up against two downs until finger 2 leaves.
    EXPECT_EQ(left->downs, 2);
    ui.release(0, kLeft);
    EXPECT_EQ(left->ups, 1);
    EXPECT_EQ(left->last.pointerId, 0);
    ui.release(2, kLeft);
    EXPECT_FALSE(left->held());
}

TEST_F(PointerEventsTest, AWidgetHiddenWhilePressedStillGetsItsUpButNoClick) {
    ui.press(0, kLeft);
    // The widget is hidden between its down and its up, with a frame in between so that the
    // interface runs once with it hidden. The up must still arrive, or the widget would stay
    // pressed.
    left->gameObject().setActive(false);
    ui.frame();
    ui.release(0, kLeft);
    EXPECT_EQ(left->ups, 1);
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(clicks, 0);

    // Hidden, it takes no new presses: they fall through to nothing.
    ui.press(1, kLeft);
    // Still the one down from finger 0.
    EXPECT_EQ(left->downs, 1);
}

TEST_F(PointerEventsTest, AWidgetRemovedWhilePressedIsForgotten) {
    ui.press(0, kRight);
    // The object lives until the end of the frame, so the frame must run before the check. After
    // it, the right pointer dangles and the test reads only the left recorder.
    right->gameObject().destroy();
    ui.frame(); // removed at the end of this frame
    EXPECT_EQ(ui.ui.pressedObject(0), nullptr);
    ui.release(0, kRight); // nothing left to tell, and nothing breaks
    EXPECT_EQ(left->downs, 0);
}

// Which of two overlapping widgets a press at their common point reaches.
struct StackCase {
    // Becomes the suffix of the generated test name, so it may hold only letters and digits.
    const char* name;
    // Fills in both pointers with objects that belong to the scene. The expected one needs a
    // recorder, while the other may be a plain graphic.
    std::function<void(Scene&, GameObject*& expected, GameObject*& other)> build;
};

// Each case builds its own scene in which the two objects overlap at (640, 360), the centre of the
// screen, where the test then presses.
class TopmostTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(TopmostTest, ThePressGoesToTheTopmostTargetOnly) {
    test::UiWorld ui;
    GameObject* expected = nullptr;
    GameObject* other = nullptr;
    ui.load([&](Scene& s) { GetParam().build(s, expected, other); });
    ui.frame();
    ui.press(0, {640, 360});
    ui.release(0, {640, 360});
    ASSERT_NE(expected, nullptr);
    PointerRecorder* hit = expected->getComponent<PointerRecorder>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->clicks, 1);
    // A plain graphic has no recorder to ask, and then the click on the expected widget is the
    // whole check.
    if (auto* r = other->getComponent<PointerRecorder>()) {
        EXPECT_EQ(r->downs, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stacking, TopmostTest,
    ::testing::Values(
        StackCase{"LaterSiblingIsOnTop",
                  [](Scene& s, GameObject*& expected, GameObject*& other) {
                      GameObject& c = test::makeCanvas(s);
                      other = &test::makeWidget(s, c, "first", {0, 0}).gameObject();
                      expected = &test::makeWidget(s, c, "second", {30, 0}).gameObject();
                  }},
        StackCase{"SiblingMovedLastIsOnTop",
                  [](Scene& s, GameObject*& expected, GameObject*& other) {
                      GameObject& c = test::makeCanvas(s);
                      expected = &test::makeWidget(s, c, "first", {0, 0}).gameObject();
                      other = &test::makeWidget(s, c, "second", {30, 0}).gameObject();
                      // Without this the second widget, made later, would be on top.
                      expected->transform().setAsLastSibling();
                  }},
        StackCase{"ChildIsOverItsParent",
                  [](Scene& s, GameObject*& expected, GameObject*& other) {
                      GameObject& c = test::makeCanvas(s);
                      other = &test::makeWidget(s, c, "parent", {0, 0}, {400, 400}).gameObject();
                      expected = &test::makeWidget(s, *other, "child", {0, 0}).gameObject();
                  }},
        StackCase{"HigherSortOrderCanvasIsOnTopWhateverItsCreationOrder",
                  [](Scene& s, GameObject*& expected, GameObject*& other) {
                      // The higher canvas is made first, so creation order alone would put the
                      // other one above it. The sort orders, 5 against 0, have to decide.
                      GameObject& top = test::makeCanvas(s, 5, "top");
                      GameObject& bottom = test::makeCanvas(s, 0, "bottom");
                      expected = &test::makeWidget(s, top, "onTop", {0, 0}).gameObject();
                      other = &test::makeWidget(s, bottom, "below", {0, 0}).gameObject();
                  }},
        StackCase{
            "AGraphicThatIsNoRaycastTargetLetsPressesThrough",
            [](Scene& s, GameObject*& expected, GameObject*& other) {
                GameObject& c = test::makeCanvas(s);
                expected = &test::makeWidget(s, c, "below", {0, 0}).gameObject();
                GameObject& overlay = test::makeWidget(s, c, "overlay", {0, 0}, {1280, 720}).gameObject();
                // The overlay is the later sibling and covers the whole screen, so it would take
                // the press if it were still a raycast target.
                if (Image* image = overlay.getComponent<Image>()) image->raycastTarget = false;
                other = &overlay;
            }},
        StackCase{"AnInactiveWidgetOnTopIsSkipped",
                  [](Scene& s, GameObject*& expected, GameObject*& other) {
                      GameObject& c = test::makeCanvas(s);
                      expected = &test::makeWidget(s, c, "below", {0, 0}).gameObject();
                      other = &test::makeWidget(s, c, "hidden", {0, 0}).gameObject();
                      other->setActive(false);
                  }},
        StackCase{"AGraphicWithoutHandlersPassesThePressToItsParent",
                  [](Scene& s, GameObject*& expected, GameObject*& other) {
                      GameObject& c = test::makeCanvas(s);
                      expected = &test::makeWidget(s, c, "button", {0, 0}, {300, 100}).gameObject();
                      GameObject& label = test::makeElement(s, *expected, "label", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                            {200, 50}, {0, 0});
                      label.addComponent<Image>();
                      // The label lies on top of the button but has only an image, so the press
                      // climbs to the button, its parent.
                      other = &label;
                  }}),
    [](const ::testing::TestParamInfo<StackCase>& param) { return std::string(param.param.name); });

// The panel is a sibling of the widget, not its child, so the press does not pass from it to the
// widget underneath.
TEST(PointerBlockingTest, AnOpaqueGraphicWithoutHandlersBlocksWhatLiesBelow) {
    test::UiWorld ui;
    PointerRecorder* below = nullptr;
    ui.load([&](Scene& s) {
        GameObject& c = test::makeCanvas(s);
        below = &test::makeWidget(s, c, "below", {0, 0});
        test::makeElement(s, c, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 500}, {0, 0})
            .addComponent<Image>();
    });
    ui.frame();
    ui.press(0, {640, 360});
    ui.release(0, {640, 360});
    EXPECT_EQ(below->downs, 0);
    ui.ui.layout(); // queries between frames need a fresh layout
    // The panel spans x 390 to 890 and y 110 to 610. It counts as interface there although it
    // handles no presses, while (10, 10) lies outside everything.
    EXPECT_TRUE(ui.ui.isOverInterface({640, 360}));
    EXPECT_FALSE(ui.ui.isOverInterface({10, 10}));
}

TEST(PointerRotationTest, HitsFollowARotatedAndScaledWidget) {
    test::UiWorld ui;
    PointerRecorder* bar = nullptr;
    ui.load([&](Scene& s) {
        GameObject& c = test::makeCanvas(s);
        bar = &test::makeWidget(s, c, "bar", {0, 0}, {400, 20});
        bar->transform().setLocalEulerAngles({0, 0, 90}); // now tall and thin
        // The scale acts along the bar's own length, which the rotation has turned upright: 400
        // becomes 200, so the bar covers x 630 to 650 and y 260 to 460.
        bar->transform().setLocalScale({0.5f, 1, 1}); // 200 tall
    });
    // No frame has run yet, so the layout is computed here before the queries.
    ui.ui.layout();
    EXPECT_EQ(ui.ui.pressTarget({640, 450}), &bar->gameObject());
    // Ten pixels past the scaled end. Unscaled, the bar would reach y 560 and be hit here.
    EXPECT_EQ(ui.ui.pressTarget({640, 470}), nullptr);
    // The unrotated bar would cover this point, but the upright one is only 20 wide.
    EXPECT_EQ(ui.ui.pressTarget({700, 360}), nullptr);
}

} // namespace
} // namespace ob
