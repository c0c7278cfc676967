// The local sponsor card in the headless interface: its real-time count, its skip and close
// controls by pointer, key and gamepad, its one result, and the presses it keeps from the scene.
#include "platform/ads/SponsorCard.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWorld.h"
#include "platform/ads/SponsorCardService.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace ob {
namespace {

// Every button in these tests comes from here, so the card's controls and the scene's own button
// differ only in their place and bindings. Each gets one key and one gamepad button. The reference
// stays good only as long as the scene keeps the object.
Button& control(Scene& scene, GameObject& parent, const char* name, Vector2 offset, Key key,
                GamepadButton pad) {
    GameObject& object =
        test::makeElement(scene, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60}, offset);
    object.addComponent<Image>();
    object.addComponent<KeyBinding>(std::initializer_list<Key>{key},
                                    std::initializer_list<GamepadButton>{pad});
    return object.addComponent<Button>();
}

// A plain look: skip at the top, close at the bottom, the count as a label.
SponsorCardParts plainLook(Scene& scene, GameObject& card, std::string_view) {
    SponsorCardParts parts;
    parts.skip = &control(scene, card, "Skip", {0, 200}, Key::Escape, GamepadButton::B);
    parts.close = &control(scene, card, "Close", {0, -200}, Key::Enter, GamepadButton::A);
    Text& count = test::makeElement(scene, card, "Count", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 40}, {0, 0})
                      .addComponent<Text>();
    // The callback holds the label by reference, so it may be called only while the card's objects
    // exist.
    parts.showCountdown = [&count](int seconds) { count.setText(std::to_string(seconds)); };
    return parts;
}

const Vector2 kCentre{640, 360};
// The controls' offsets added to the screen's centre at (640, 360): skip is at 360 + 200 = 560 and
// close at 360 - 200 = 160, so y grows upwards. A changed offset in plainLook must be changed here
// too, or the clicks miss.
const Vector2 kSkipAt{640, 560};
const Vector2 kCloseAt{640, 160};

class SponsorCardTest : public ::testing::Test {
protected:
    SponsorCardTest() : service(plainLook) {
        ui.load([this](Scene& scene) {
            GameObject& canvas = test::makeCanvas(scene);
            // The scene's own button, under the card's close control and bound to the same key.
            below = &control(scene, canvas, "Below", {0, -200}, Key::Enter, GamepadButton::A);
            below->addClickListener([this] { ++belowClicks; });
        });
        // open() asserts that the service is ready, so it is initialized and loaded here, before
        // any test body runs.
        service.initialize("1234", true);
        service.load("rewardedVideo");
        ui.frame();
    }
    // The time scale is shared by the whole process and one test sets it to 0, so it is put back
    // even when an assertion ends that test early.
    ~SponsorCardTest() override { Time::setTimeScale(1); }

    // A failed ASSERT here leaves only this helper, not the test that called it. Answers are
    // appended rather than stored in one variable, so a card that answered twice would show up as
    // two results.
    void open() {
        ASSERT_TRUE(service.isReady());
        service.show("rewardedVideo", ShowOptions{[this](ShowResult r) { results.push_back(r); }});
        ASSERT_NE(service.openCard(), nullptr);
    }
    Text& count() { return *ui.world.scene().find("Count")->getComponent<Text>(); }
    // The press and the release each get a frame of their own, since the interface would never see
    // a button that went down and up between two frames.
    void click(Vector2 at) {
        Input::setMousePosition(at);
        Input::setMouseButton(0, true);
        ui.frame();
        Input::setMouseButton(0, false);
        ui.frame();
    }
    void tapKey(Key key) {
        Input::setKey(key, true);
        ui.frame();
        Input::setKey(key, false);
        ui.frame();
    }

    // Declared before the service, so the service is destroyed first, while the world its cards
    // live in still exists.
    test::UiWorld ui;
    SponsorCardService service;
    Button* below = nullptr;
    int belowClicks = 0;
    std::vector<ShowResult> results;
};

TEST_F(SponsorCardTest, CountsRealSecondsEvenWithTheGamePausedThenOffersTheClose) {
    open();
    Time::setTimeScale(0);
    ui.frame();
    EXPECT_EQ(count().text(), "5");
    GameObject& close = service.openCard()->closeControl()->gameObject();
    EXPECT_FALSE(close.activeSelf());
    EXPECT_TRUE(service.openCard()->skipControl()->gameObject().activeInHierarchy())
        << "skip is always there";
    ui.world.advance(1.0f, 60);
    EXPECT_EQ(count().text(), "4");
    // With the first second this makes 4.95 s, just short of the five the label started from. The
    // 0.1 s that follows takes it to 5.05 s, so the change must fall between the two checks.
    ui.world.advance(3.95f, 60);
    EXPECT_FALSE(close.activeSelf()) << "still counting";
    ui.world.advance(0.1f, 60);
    EXPECT_EQ(count().text(), "0");
    EXPECT_TRUE(close.activeSelf());
    EXPECT_TRUE(results.empty()) << "the count ending is not a result";
}

// Each row sets exactly one of key, pad and clickAt. An empty expected means that the input must
// leave the card open and unanswered.
struct CloseCase {
    const char* name;
    bool waitForTheCount;
    std::optional<Key> key;
    std::optional<GamepadButton> pad;
    std::optional<Vector2> clickAt;
    std::optional<ShowResult> expected;
};

TEST_F(SponsorCardTest, SkipAnswersSkippedAtAnyTimeAndCloseAnswersFinishedOnlyAfterTheCount) {
    const CloseCase cases[] = {
        {"Esc skips at once", false, Key::Escape, {}, {}, ShowResult::Skipped},
        {"B skips at once", false, {}, GamepadButton::B, {}, ShowResult::Skipped},
        {"a click on skip", false, {}, {}, kSkipAt, ShowResult::Skipped},
        {"Esc skips after the count too", true, Key::Escape, {}, {}, ShowResult::Skipped},
        {"Enter during the count does nothing", false, Key::Enter, {}, {}, std::nullopt},
        {"A during the count does nothing", false, {}, GamepadButton::A, {}, std::nullopt},
        {"a click where close will be does nothing", false, {}, {}, kCloseAt, std::nullopt},
        {"Enter closes after the count", true, Key::Enter, {}, {}, ShowResult::Finished},
        {"A closes after the count", true, {}, GamepadButton::A, {}, ShowResult::Finished},
        {"a click on close", true, {}, {}, kCloseAt, ShowResult::Finished},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        open();
        // The extra 0.1 s puts the count surely behind, whatever the frame steps add up to.
        if (c.waitForTheCount) ui.world.advance(SponsorCardService::kCountdownSeconds + 0.1f, 60);
        if (c.key) tapKey(*c.key);
        if (c.pad) {
            Input::setGamepadButton(*c.pad, true);
            ui.frame();
            Input::setGamepadButton(*c.pad, false);
            ui.frame();
        }
        if (c.clickAt) click(*c.clickAt);
        if (c.expected) {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], *c.expected);
            EXPECT_EQ(service.openCard(), nullptr);
            EXPECT_EQ(ui.world.scene().find("SponsorCard"), nullptr) << "the card is gone";
            EXPECT_TRUE(service.isReady()) << "ready for the next show";
        } else {
            EXPECT_TRUE(results.empty());
            ASSERT_NE(service.openCard(), nullptr);
            // The input did nothing, so the card is still open. It is ended by hand, with a frame
            // to clear it away, because the next row's open() needs a ready service. Any result
            // this adds is dropped by the clear at the top of the loop.
            service.openCard()->finish(ShowResult::Skipped);
            ui.frame();
        }
        // This count is not reset between rows, so one leaked press fails its own row and those
        // after it.
        EXPECT_EQ(belowClicks, 0) << "nothing reached the scene below";
    }
}

TEST_F(SponsorCardTest, KeepsEveryPressFromTheSceneBelowUntilItIsGone) {
    open();
    click(kCloseAt); // the scene's button lies under the hidden close control
    tapKey(Key::Enter);
    EXPECT_EQ(belowClicks, 0);
    ui.ui.layout(); // as at the start of a frame, when the scene's components ask
    EXPECT_TRUE(ui.ui.isOverInterface({5, 5})) << "the card covers the whole screen for the 3D scene too";
    EXPECT_NE(ui.ui.modalCanvas(), nullptr);

    // Enter closes the card; held on, it must not go on to press the scene's Enter button.
    ui.world.advance(SponsorCardService::kCountdownSeconds + 0.1f, 60);
    Input::setKey(Key::Enter, true);
    ui.frames(3);
    Input::setKey(Key::Enter, false);
    ui.frames(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], ShowResult::Finished);
    EXPECT_EQ(belowClicks, 0) << "the key that closed the card pressed nothing else";
    ui.ui.layout();
    EXPECT_EQ(ui.ui.modalCanvas(), nullptr);

    tapKey(Key::Enter);
    click(kCloseAt);
    // One click from the Enter key and one from the pointer; the count was still 0 until here.
    EXPECT_EQ(belowClicks, 2) << "the scene takes presses again";
}

TEST_F(SponsorCardTest, OneCardAtATimeAndAScenesEndAbandonsItWithoutAResult) {
    open();
    EXPECT_FALSE(service.isReady());
    std::optional<ShowResult> second;
    // The answer is checked with no frame in between, so the refusal must come from within show()
    // itself. It goes to the second caller's callback, and the first card's results stay empty.
    service.show("video", ShowOptions{[&second](ShowResult r) { second = r; }});
    EXPECT_EQ(second, ShowResult::Failed) << "a second show while one is open fails at once";

    // The new scene takes the place of the one holding the card. The fixture's button pointer
    // belonged to that old scene too, so it must not be used from here on.
    ui.load([](Scene& scene) { test::makeCanvas(scene); });
    ui.frames(2);
    EXPECT_TRUE(results.empty()) << "a card gone with its scene answers nothing";
    EXPECT_EQ(service.openCard(), nullptr);
    ui.ui.layout();
    EXPECT_EQ(ui.ui.modalCanvas(), nullptr) << "and blocks nothing any more";
    EXPECT_TRUE(service.isReady());
}

} // namespace
} // namespace ob
