// The scene flow: the splash's notice, difficulty panel, background load and its bar, the menu's
// fade into "Game", the in-game way back to the menu, and web addresses.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/GoToMainMenu.h"
#include "game/menus/GoToUrl.h"
#include "game/menus/SceneNames.h"
#include "game/menus/SceneTransition.h"
#include "game/menus/SplashScreen.h"
#include "game/planet/PlanetController.h"
#include "game/saved/SavedKeys.h"
#include "platform/url/RecordingUrlOpener.h"
#include "platform/url/WebAddress.h"
#include "scenes/Scenes.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Follows control from one scene to the next by running frames and watching the active scene's
// name, which is empty while there is none. The splash tests open the registered splash scene and
// let its background load run; once prepared, that load waits for a difficulty to be chosen. The
// stored planet and its fraction decide which scene follows, so they are saved before the splash
// opens. The remaining tests click a button or start the fade, then look at the resulting scene,
// the recorded addresses or the log.
std::string activeScene() {
    return SceneManager::activeScene() ? SceneManager::activeScene()->name() : "";
}

class SplashTest : public ::testing::Test {
protected:
    // Scenes are registered first, because the load asks for the splash by name. The returned
    // reference belongs to the splash scene, so don't use it after the switch.
    SplashScreen& openSplash() {
        scenes::registerScenes();
        world.engine().loadSceneNow(kSplashScene);
        SplashScreen* splash = world.scene().findComponent<SplashScreen>();
        EXPECT_NE(splash, nullptr);
        return *splash;
    }
    // Frames until the scene changes, at most `limit`.
    int framesUntilSwitch(int limit = 120) {
        const std::string before = activeScene();
        // Counts from 1, so a switch during the first frame returns 1.
        for (int i = 1; i <= limit; ++i) {
            world.frames(1);
            if (activeScene() != before) return i;
        }
        // Callers check for a result above 0, so running out of frames fails their test.
        return -1;
    }
    test::GameWorld world;
};

struct SplashCase {
    std::string planetToLoad; // empty: nothing stored
    float fraction;
    std::string_view scene;
};

class SplashDecisionTest : public SplashTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashDecisionTest, TheChosenDifficultyLetsTheSceneOfThePlannedPlanetTakeOver) {
    const SplashCase& c = GetParam();
    // With an empty name nothing is saved, and the default planet "planetgreen" with no progress
    // leads to the game.
    if (!c.planetToLoad.empty()) {
        save(keys::planetToLoad, c.planetToLoad);
        savePlanetPercent(c.planetToLoad, c.fraction);
    }
    SplashScreen& splash = openSplash();
    // Four seconds outlast the three-second notice and the load, so from here on just the choice
    // is awaited.
    world.advance(4);
    EXPECT_EQ(splash.sceneToLoad(), c.scene);
    EXPECT_EQ(activeScene(), kSplashScene) << "the splash never switches without a choice";
    splash.changeDifficulty(Difficulty::Legendary);
    EXPECT_EQ(load(keys::difficulty), Difficulty::Legendary);
    ASSERT_GT(framesUntilSwitch(), 0);
    EXPECT_EQ(activeScene(), c.scene);
    // The planet's tag can be checked in the game scene alone; cases that end in the menu stop at
    // the scene name.
    if (c.scene == kGameScene) {
        ASSERT_NE(PlanetController::Instance, nullptr);
        EXPECT_EQ(PlanetController::Instance->planetTag(),
                  c.planetToLoad.empty() ? "planetgreen" : c.planetToLoad);
    }
}

// A planet counts as finished from 1 upwards: 0.99 still goes to the game, while 1 and 1.05 go to
// the menu.
INSTANTIATE_TEST_SUITE_P(StoredPlanet, SplashDecisionTest,
                         ::testing::Values(SplashCase{"", 0, kGameScene},
                                           SplashCase{"planetgreen", 1, kMainMenuScene},
                                           SplashCase{"planetice", 0.99f, kGameScene},
                                           SplashCase{"planetice", 1, kMainMenuScene},
                                           SplashCase{"planetlava", 1.05f, kMainMenuScene}));

TEST_F(SplashTest, TheNoticeShowsForThreeSecondsOfGameTimeThenThePanel) {
    SplashScreen& splash = openSplash();
    const Vector3 startScale = splash.wiring.headphonesNotice->transform().localScale();
    // Quarter-second frames add up to exactly 3.
    for (int i = 0; i < 12; ++i)
        world.frame(0.25f);
    EXPECT_FLOAT_EQ(splash.nextHide(), 3);
    EXPECT_TRUE(splash.wiring.headphonesNotice->activeSelf()) << "at exactly 3 s the notice still shows";
    EXPECT_FALSE(splash.wiring.difficultyChoice->activeSelf());
    EXPECT_GT(splash.wiring.headphonesNotice->transform().localScale().x, startScale.x) << "the notice grows";
    EXPECT_LT(splash.wiring.headphonesNotice->transform().localScale().x, 1.3f);
    // The thirteenth frame brings the time to 3.25, the first value past nextHide(). The panel
    // replaces the notice in that same frame.
    world.frame(0.25f);
    EXPECT_FALSE(splash.wiring.headphonesNotice->activeSelf());
    EXPECT_TRUE(splash.wiring.difficultyChoice->activeSelf());
}

TEST_F(SplashTest, AChoiceBeforeTheLoadEndsSwitchesAsSoonAsItEnds) {
    SplashScreen& splash = openSplash();
    // One frame creates the load but does not finish it, so the choice below falls in the middle
    // of it.
    world.frames(1);
    ASSERT_NE(splash.operation(), nullptr);
    ASSERT_FALSE(splash.operation()->isDone());
    splash.changeDifficulty(Difficulty::Hard);
    // A copy of its own, because isDone() is read after the switch has replaced the splash scene.
    const auto operation = splash.operation();
    const int frames = framesUntilSwitch();
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(activeScene(), kGameScene);
    // The load prepares one step a frame; the switch comes right after the last one.
    EXPECT_LE(frames, static_cast<int>(SceneManager::definition(kGameScene)->prepareSteps.size()) + 1);
}

// Once fixed: the bar stopped at nine tenths while the prepared load waited for the choice.
TEST_F(SplashTest, OnceTheLoadIsReadyTheBarIsFullAndThePanelSaysSo) {
    SplashScreen& splash = openSplash();
    // Two frames leave the load partly done, so the bar must stand strictly between empty and
    // full.
    world.frames(2);
    ASSERT_TRUE(splash.wiring.slider && splash.wiring.readyNotice && splash.wiring.loadingNotice);
    EXPECT_GT(splash.wiring.slider->value(), 0);
    EXPECT_LT(splash.wiring.slider->value(), 1);
    EXPECT_FALSE(splash.wiring.readyNotice->activeSelf());
    EXPECT_TRUE(splash.wiring.loadingNotice->activeSelf());
    world.advance(4);
    ASSERT_EQ(activeScene(), kSplashScene);
    EXPECT_EQ(splash.operation()->progress(), 0.9f) << "prepared, waiting for the choice";
    // The bar is full although the operation reports 0.9, since that is as far as progress goes
    // before the choice.
    EXPECT_EQ(splash.wiring.slider->value(), 1);
    // Asks for the whole hierarchy, because a notice that is active itself stays invisible while
    // the panel above it is hidden.
    EXPECT_TRUE(splash.wiring.readyNotice->activeInHierarchy()) << "on the difficulty panel, now shown";
    EXPECT_FALSE(splash.wiring.loadingNotice->activeSelf());
}

// Once fixed: a choice made before the splash's first frame, when the background load did not
// exist yet, was lost and the splash waited for ever.
TEST_F(SplashTest, AChoiceBeforeTheLoadExistsIsAppliedWhenItStarts) {
    SplashScreen& splash = openSplash();
    // No frame has run, so there is no operation to release yet. The choice has to be kept until
    // the load starts.
    splash.changeDifficulty(Difficulty::Easy);
    EXPECT_EQ(splash.operation(), nullptr);
    ASSERT_GT(framesUntilSwitch(), 0);
    EXPECT_EQ(activeScene(), kGameScene);
}

TEST_F(SplashTest, TheDifficultyButtonsAnswerToKeysOnceThePanelShows) {
    openSplash();
    world.holdKey(Key::Digit3);
    world.frames(2);
    world.holdKey(Key::Digit3, false);
    world.frames(2);
    // Easy is what load() gives when no difficulty is stored, so the first key press left nothing
    // behind.
    EXPECT_EQ(load(keys::difficulty), Difficulty::Easy)
        << "the notice is still up: the hidden buttons take no key";
    // A few frames have already passed, so three more seconds take the time beyond the notice's
    // limit.
    world.advance(3);
    world.holdKey(Key::Digit3);
    world.frames(1);
    world.holdKey(Key::Digit3, false);
    ASSERT_GT(framesUntilSwitch(), 0);
    EXPECT_EQ(load(keys::difficulty), Difficulty::Legendary);
}

struct MenuButtonCase {
    float fraction;
    bool kept;
};

class GoToMainMenuTest : public ::testing::TestWithParam<MenuButtonCase> {};

// Loads the game with the first planet at a given fraction and looks for the component after two
// frames. At 0.999 it must be gone; at 1 it stays, and its button leads to the menu.
TEST_P(GoToMainMenuTest, TheButtonExistsOnlyOnceTheFirstPlanetIsComplete) {
    test::GameWorld world;
    savePlanetPercent(keys::kStartingPlanet, GetParam().fraction);
    world.loadGame();
    world.frames(2);
    GoToMainMenu* button = world.scene().findComponent<GoToMainMenu>();
    ASSERT_EQ(button != nullptr, GetParam().kept);
    if (!button) return;
    button->gameObject().getComponent<Button>()->click();
    // A single frame is enough here, unlike the menu's way into the game, which fades first.
    world.frames(1);
    EXPECT_EQ(activeScene(), kMainMenuScene) << "loaded at once";
}

INSTANTIATE_TEST_SUITE_P(FirstPlanet, GoToMainMenuTest,
                         ::testing::Values(MenuButtonCase{0, false}, MenuButtonCase{0.999f, false},
                                           MenuButtonCase{1, true}));

TEST(SceneTransitionTest, FadesToBlackThenLoadsTheGameOnce) {
    test::GameWorld world;
    scenes::registerScenes();
    Image* fade = nullptr;
    GameObject* extra = nullptr;
    world.load([&](Scene& scene) {
        GameObject& object = scene.createObject("Fade");
        fade = &object.addComponent<Image>();
        // Starts fully transparent, so the alpha measured later comes from the fade alone.
        fade->color = Color(0, 0, 0, 0);
        extra = &scene.createObject("Shown");
        extra->setActive(false);
        SceneTransition& transition = object.addComponent<SceneTransition>();
        transition.wiring.childrenToActivate.push_back(extra);
    });
    world.frames(1);
    ASSERT_NE(SceneTransition::Instance, nullptr);
    SceneTransition::Instance->loadScene();
    EXPECT_TRUE(extra->activeSelf());
    world.frames(6); // 0.1 s: half faded
    EXPECT_NEAR(fade->color.a, 0.5f, 0.02f);
    EXPECT_FALSE(SceneTransition::Instance->routineStarted());
    // Half black after 0.1 s means full black at 0.2 s. Together with the six frames above this
    // makes 13, about 0.217 s, just past it.
    world.frames(7); // past full black
    ASSERT_NE(SceneTransition::Instance, nullptr);
    EXPECT_TRUE(SceneTransition::Instance->routineStarted());
    // The load takes a varying number of frames after the fade, so the loop stops at the switch
    // and gives up after 120.
    for (int i = 0; i < 120 && activeScene() != kGameScene; ++i)
        world.frames(1);
    EXPECT_EQ(activeScene(), kGameScene);
}

struct AddressCase {
    std::string address;
    bool opened;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyHttpAndHttpsAddressesReachTheBrowser) {
    test::GameWorld world;
    RecordingUrlOpener browser;
    // The recorder takes the browser's place, so addresses are collected and no page opens.
    WebAddress::setOpener(&browser);
    world.load([](Scene& scene) {
        GameObject& object = scene.createObject("Link");
        object.addComponent<Image>();
        object.addComponent<Button>();
        object.addComponent<GoToUrl>().tuning.url = GetParam().address;
    });
    world.frames(1);
    world.scene().findComponent<Button>()->click();
    // The opener was set as a pointer to a local object, so it is taken out before that object
    // goes out of scope.
    WebAddress::setOpener(nullptr);
    EXPECT_EQ(browser.opened().size(), GetParam().opened ? 1u : 0u);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), GetParam().opened ? 0 : 1) << "a refusal is logged";
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(AddressCase{"https://example.org/orbital-bloom", true},
                      AddressCase{"HTTP://example.org", true},
                      AddressCase{"http://localhost:8080/a?b=c#d", true},
                      AddressCase{"ftp://example.org", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"https://", false},
                      AddressCase{"https:///path", false}, AddressCase{" https://example.org", false},
                      AddressCase{"https://example.org/a b", false}, AddressCase{"", false},
                      AddressCase{"httpsx://example.org", false}));

} // namespace
} // namespace ob::game
