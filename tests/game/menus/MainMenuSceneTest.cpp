// The real "Main Menu" scene, and the whole way through the game from the splash: a difficulty,
// a planet restored, the menu, a locked planet unlocked by the sponsor card watched to the end,
// and a game on that planet.
#include "art/SpriteArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/audio/MusicController.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/menus/PlanetLockMark.h"
#include "game/menus/PlayButton.h"
#include "game/menus/SceneNames.h"
#include "game/menus/Settings.h"
#include "game/menus/SplashScreen.h"
#include "game/planet/PlanetController.h"
#include "game/saved/SavedKeys.h"
#include "game/text/Texts.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/RecordingAdService.h"
#include "platform/ads/SponsorCard.h"
#include "scenes/Scenes.h"
#include "scenes/SelectedPlanetTitle.h"
#include "scenes/SponsorCardLook.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Works the main menu with keys, taps and advertisement answers, and checks it through the scene's
// objects, the saved values and the log. Progress is saved first, then the menu is opened, press()
// moves the selection, and selectedName() and label() tell what the button now stands for; reach()
// waits for a scene change. The helpers fetch Instance anew on each call and accept null, because
// scene changes replace those objects. Tests of the sponsor card put their own service in place of
// the recording one and clear it before it goes out of scope.
std::string activeScene() {
    return SceneManager::activeScene() ? SceneManager::activeScene()->name() : "";
}

class MainMenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Advertising::setService(&ads); }
    // ads is declared last and so destroyed first. TearDown runs before that and takes the global
    // pointer off it.
    void TearDown() override { Advertising::setService(nullptr); }

    // Left to the tests instead of SetUp, so that they can save progress or change the service
    // first; the menu takes both into account as it opens.
    void openMenu() {
        scenes::registerScenes();
        world.engine().loadSceneNow(kMainMenuScene);
        world.frames(2);
    }
    // One frame with the key down and one with it up. The release lets the next call count as a
    // new press, so two calls with Key::Right move two planets on.
    void press(Key key) {
        world.holdKey(key);
        world.frames(1);
        world.holdKey(key, false);
        world.frames(1);
    }
    // Frames until `scene` is active, at most `seconds` of them.
    bool reach(std::string_view scene, float seconds = 20) {
        // The scene is checked before each frame, so no frame is spent if it is already active.
        // With seconds = 2 the wait ends after 120 frames at the latest.
        for (int i = 0; i < static_cast<int>(seconds * 60) && activeScene() != scene; ++i)
            world.frames(1);
        return activeScene() == scene;
    }
    static DummyPlanet* selected() {
        MainMenuPlayButton* button = MainMenuPlayButton::Instance;
        return button ? button->selectedPlanet() : nullptr;
    }
    static std::string selectedName() {
        const DummyPlanet* planet = selected();
        return planet ? planet->gameObject().name() : "";
    }
    static std::string label() {
        const MainMenuPlayButton* button = MainMenuPlayButton::Instance;
        return button && button->text() ? std::string(button->text()->text()) : "";
    }
    // A control of the scene by its path of names from a root object.
    template <class T> T* part(std::initializer_list<std::string_view> path) {
        const Transform* at = nullptr;
        for (std::string_view name : path) {
            // Only the first name is searched in the scene; from the second on, at is set and the
            // search goes on below it. A name that is not found ends the walk with null. The path
            // needs at least one name.
            const GameObject* root = at ? nullptr : world.scene().find(name);
            at = at ? at->find(name) : root ? &root->transform() : nullptr;
            if (!at) return nullptr;
        }
        return at->gameObject().getComponent<T>();
    }
    // A scene without the sound object counts as silent.
    bool buttonSoundPlaying() {
        const auto* sound = part<AudioSource>({"ButtonSound"});
        return sound && sound->isPlaying();
    }

    test::GameWorld world;
    RecordingAdService ads;
};

// One row: the planets restored beforehand, the planet the menu should open on and the text its
// button should show. With the first three complete the menu opens on the fourth, planetochre;
// with all six complete it stays on the last, planetcanyon.
struct OpeningCase {
    std::vector<std::string> complete;
    std::string opening;
    std::string label;
};

// Joins the menu helpers of the fixture with the parameter, so TEST_P bodies can use both.
class MenuOpeningTest : public MainMenuSceneTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(MenuOpeningTest, TheMenuOpensOnTheFirstPlanetStillToRestoreAndEnterPressesTheButton) {
    for (const std::string& planet : GetParam().complete)
        savePlanetPercent(planet, 1);
    openMenu();
    EXPECT_EQ(selectedName(), GetParam().opening);
    EXPECT_EQ(label(), GetParam().label);
    press(Key::Enter);
    if (GetParam().label == "Play") {
        ASSERT_TRUE(reach(kGameScene, 2));
        EXPECT_EQ(PlanetController::Instance->planetTag(), GetParam().opening);
        // The other two texts leave the menu open, and the checks below are for them.
        return;
    }
    // A full second, so that a game wrongly started by the key would have time to show up as a
    // scene change.
    world.advance(1);
    EXPECT_EQ(activeScene(), kMainMenuScene);
    // A completed planet asks for nothing, while a locked one opens a single show.
    EXPECT_EQ(ads.shows.size(), GetParam().label == "Completed" ? 0u : 1u);
}

// Once fixed: a completed planet was played again from the menu and its progress rose past 100 %.
INSTANTIATE_TEST_SUITE_P(
    Progress, MenuOpeningTest,
    ::testing::Values(
        OpeningCase{{}, "planetgreen", "Play"}, OpeningCase{{"planetgreen"}, "planetice", "Play"},
        OpeningCase{{"planetgreen", "planetice", "planetlava"}, "planetochre", "Watch an ad to unlock"},
        OpeningCase{{"planetgreen", "planetice", "planetlava", "planetochre", "planetmoon", "planetcanyon"},
                    "planetcanyon",
                    "Completed"}));

TEST_F(MainMenuSceneTest, KeysStepThroughThePlanetsAndOpenTheSettings) {
    openMenu();
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
    press(Key::Left);
    EXPECT_EQ(selectedName(), "planetgreen") << "nothing left of the first planet";
    // The Left before changed nothing, so these two steps count from planetgreen: planetice, then
    // planetlava.
    press(Key::Right);
    press(Key::Right);
    EXPECT_EQ(selectedName(), "planetlava");
    EXPECT_EQ(label(), "Watch an ad to unlock");
    press(Key::Left);
    EXPECT_EQ(selectedName(), "planetice");
    EXPECT_EQ(label(), "Play");
    const auto* title = world.scene().findComponent<scenes::SelectedPlanetTitle>();
    EXPECT_TRUE(title && title->label && title->label->text() == "Frost") << "the selected planet is named";
    press(Key::Escape);
    ASSERT_NE(Settings::Instance, nullptr);
    EXPECT_TRUE(Settings::Instance->settingsOpen());
}

TEST_F(MainMenuSceneTest, TheMenuTrackPlaysAndRepeats) {
    openMenu();
    ASSERT_NE(MusicController::Instance, nullptr);
    EXPECT_TRUE(MusicController::Instance->inMainMenu());
    EXPECT_EQ(MusicController::Instance->index(), 0);
    EXPECT_TRUE(MusicController::Instance->audioSource()->isPlaying());
}

TEST_F(MainMenuSceneTest, FromTheSplashThroughARestoredPlanetAndAnUnlockToTheNextGame) {
    SponsorCardService sponsorCard(scenes::buildSponsorCard);
    Advertising::setService(&sponsorCard);
    scenes::registerScenes();
    world.engine().loadSceneNow(kSplashScene);
    // Long enough for the splash to reach its choice of difficulty, which the key then answers.
    world.advance(3.5f);
    press(Key::Digit2); // Hard
    ASSERT_TRUE(reach(kGameScene, 2));
    EXPECT_EQ(load(keys::difficulty), Difficulty::Hard);
    ASSERT_NE(PlanetController::Instance, nullptr);
    EXPECT_EQ(PlanetController::Instance->planetTag(), "planetgreen");

    world.startGame();
    // Every kill adds a point; the point after the last nature object completes the planet.
    const int objects = static_cast<int>(PlanetController::Instance->natureObjectsLength());
    // Runs objects + 1 times: five objects would need six points. Instance is tested in each round
    // because completing the planet leads back to the menu, where there is no controller.
    for (int kill = 0; kill <= objects && PlanetController::Instance; ++kill)
        PlanetController::Instance->addToProgress(1);
    ASSERT_TRUE(reach(kMainMenuScene));
    EXPECT_FLOAT_EQ(loadPlanetPercent("planetgreen"), 1);
    // The menu opens past the planet just restored.
    EXPECT_EQ(selectedName(), "planetice");

    press(Key::Right);
    ASSERT_EQ(selectedName(), "planetlava");
    press(Key::Enter);
    // The local sponsor card, watched to the end: Enter during its count closes nothing.
    const SponsorCard* card = sponsorCard.openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->placement(), "rewardedVideo");
    press(Key::Enter);
    // The same pointer, so the card was neither closed nor replaced by the key press.
    ASSERT_EQ(sponsorCard.openCard(), card);
    EXPECT_EQ(loadPlanetUnlock("planetlava"), 0);
    // Closing is allowed only once the countdown has run out, and then the same key that did
    // nothing before ends the card as watched.
    world.advance(SponsorCardService::kCountdownSeconds);
    ASSERT_TRUE(card->closeAllowed());
    press(Key::Enter);
    EXPECT_EQ(sponsorCard.openCard(), nullptr);
    EXPECT_EQ(loadPlanetUnlock("planetlava"), 1);
    // Read again after the card has closed; the selection is still planetlava, so the next Enter
    // starts that planet.
    const DummyPlanet* lava = selected();
    EXPECT_TRUE(lava && lava->unlocked());
    EXPECT_EQ(label(), "Play") << "the play text at once, without a new selection";

    press(Key::Enter);
    ASSERT_TRUE(reach(kGameScene, 2));
    EXPECT_EQ(PlanetController::Instance->planetTag(), "planetlava");
    // The choice is also stored, not just used for this one load.
    EXPECT_EQ(load(keys::planetToLoad), "planetlava");
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
    // sponsorCard is a local and ends before TearDown runs.
    Advertising::setService(nullptr);
}

TEST_F(MainMenuSceneTest, ThePlayButtonsTextFollowsALanguagePickedInTheSettingsInEveryState) {
    savePlanetPercent("planetgreen", 1);
    openMenu();
    SystemLanguage::setOverride(std::nullopt); // the test world holds English; here the choice decides
    auto* language = part<Button>(
        {"SettingsCanvas", "SettingsButton", "Middle", "SettingsPanel", "GeneralPage", "Language", "Choice"});
    ASSERT_NE(language, nullptr);
    language->click(); // English
    struct Case {
        Key step; // to the planet in that state
        std::string planet;
        TextId text;
    };
    // The steps are relative and the order matters: the menu opens on planetice because
    // planetgreen is done, Left goes to planetgreen, and two Rights lead over planetice to
    // planetlava.
    const Case cases[] = {{Key::Left, "planetgreen", TextId::MenuCompleted},
                          {Key::Right, "planetice", TextId::MenuPlay},
                          {Key::Right, "planetlava", TextId::MenuWatchAd}};
    for (const Case& c : cases) {
        press(c.step);
        ASSERT_EQ(selectedName(), c.planet);
        EXPECT_EQ(label(), Texts::get(c.text, Language::English));
        language->click();
        world.frames(1);
        const Language now = SystemLanguage::current();
        // If the click had changed nothing, the next check would compare the English text with
        // itself and pass for the wrong reason.
        ASSERT_NE(now, Language::English);
        EXPECT_EQ(label(), Texts::get(c.text, now)) << c.planet << " in " << SystemLanguage::code(now);
        // The control goes round through the languages, so clicking on returns to English, where
        // the next case expects to start.
        while (SystemLanguage::current() != Language::English)
            language->click();
        world.frames(1);
    }
}

TEST_F(MainMenuSceneTest, ACompletedPlanetShowsDoneTakesNoPressAndAPlayPressIsHeardAfterTheButtonGoes) {
    savePlanetPercent("planetgreen", 1);
    openMenu();
    press(Key::Left);
    MainMenuPlayButton& play = *MainMenuPlayButton::Instance;
    auto& button = *play.gameObject().getComponent<Button>();
    ASSERT_TRUE(play.wiring.doneIcon && play.wiring.lockedIcon);
    EXPECT_TRUE(button.done);
    EXPECT_TRUE(play.wiring.doneIcon->activeSelf()) << "a tick beside \"Completed\"";
    EXPECT_FALSE(play.wiring.lockedIcon->activeSelf());
    // Taken while the button is showing; the same spot serves for the press that is ignored and
    // for the tap that starts the game.
    const Vector2 at = play.gameObject().getComponent<UiRect>()->screenCenter();
    world.advance(0.5f); // the arrow's own click is over
    // Silence has to be certain first, or a click left over from the arrow key would look like one
    // from the button.
    ASSERT_FALSE(buttonSoundPlaying());
    // The finger is held for a whole frame, so a pressed look would be seen if the button took the
    // touch.
    Input::pressTouch(0, at);
    world.frames(1);
    EXPECT_EQ(button.state(), ButtonState::Done) << "no press look";
    EXPECT_FALSE(buttonSoundPlaying()) << "and no click";
    Input::releaseTouch(0, at);
    world.frames(1);

    press(Key::Right);
    EXPECT_FALSE(button.done);
    EXPECT_FALSE(play.wiring.doneIcon->activeSelf());
    world.tap(at);
    EXPECT_FALSE(play.gameObject().activeSelf()) << "the button goes as the game loads";
    // The sound comes from an object of its own, ButtonSound, and so does not stop when the button
    // is deactivated.
    EXPECT_TRUE(buttonSoundPlaying()) << "its click plays on";
}

TEST_F(MainMenuSceneTest, LockedPlanetsCarryADimmedSurfaceAndAPadlockThatOpensOnceWhenUnlocked) {
    savePlanetPercent("planetgreen", 1);
    openMenu();
    std::vector<PlanetLockMark*> marks;
    world.scene().findComponents(marks);
    ASSERT_EQ(marks.size(), 4u) << "six planets, two free from the start";
    PlanetLockMark* lava = nullptr;
    for (PlanetLockMark* mark : marks) {
        ASSERT_TRUE(mark->wiring.planet && mark->wiring.badge);
        EXPECT_FALSE(mark->wiring.planet->unlocked());
        EXPECT_EQ(mark->stage(), PlanetLockMark::Stage::Locked);
        // Compared with the planet's own activity instead of with true, because planets out of
        // sight keep their badge hidden.
        EXPECT_EQ(mark->wiring.badge->activeSelf(), mark->wiring.planet->gameObject().activeInHierarchy())
            << "a padlock on each locked planet in sight";
        ASSERT_TRUE(mark->wiring.planet->material());
        EXPECT_EQ(mark->wiring.planet->material()->color(), mark->wiring.planet->tuning.lockedShade);
        if (mark->wiring.planet->gameObject().name() == "planetlava") lava = mark;
    }
    ASSERT_NE(lava, nullptr);
    // planetgreen is complete, so the menu has opened on planetice, which is free.
    const DummyPlanet* ice = selected();
    ASSERT_TRUE(ice && ice->material());
    EXPECT_EQ(ice->material()->color(), Color::white()) << "a free planet in full light";

    press(Key::Right);
    press(Key::Enter);
    ASSERT_TRUE(ads.answer(ShowResult::Finished));
    // The mark takes up the unlock in the next frame, not inside the answer.
    world.frames(1);
    EXPECT_EQ(lava->stage(), PlanetLockMark::Stage::Opening);
    // Sprites are compared by address, which works because the same kind yields the same shared
    // sprite.
    EXPECT_EQ(lava->wiring.icon->sprite, art::SpriteArt::sprite(art::SpriteKind::OpenLock).get())
        << "the padlock opens";
    EXPECT_TRUE(lava->wiring.caption->activeSelf());
    EXPECT_EQ(lava->wiring.caption->getComponent<Text>()->text(), "Unlocked!");
    world.advance(DummyPlanet::kLightUpSeconds);
    EXPECT_EQ(lava->wiring.planet->material()->color(), Color::white()) << "the planet lights up";
    // The light-up time has already passed and is subtracted, so the whole wait comes to opening
    // plus caption plus a tenth of a second to spare.
    world.advance(PlanetLockMark::kOpenSeconds + PlanetLockMark::kCaptionSeconds -
                  DummyPlanet::kLightUpSeconds + 0.1f);
    EXPECT_EQ(lava->stage(), PlanetLockMark::Stage::Gone);
    EXPECT_FALSE(lava->wiring.badge->activeSelf());
    EXPECT_FALSE(lava->wiring.caption->activeSelf());

    // The next visit knows the planet unlocked: no padlock, no moment again.
    openMenu();
    // The old pointers belong to the menu that was just replaced.
    marks.clear();
    world.scene().findComponents(marks);
    // An unlocked planet gets no mark at all: the four from before, less planetlava.
    EXPECT_EQ(marks.size(), 3u);
}

TEST_F(MainMenuSceneTest, AWatchedSponsorCardOffersOnlyCloseOpensItsPadlockAndSaysWhatItSaves) {
    SponsorCardService sponsorCard(scenes::buildSponsorCard);
    Advertising::setService(&sponsorCard);
    savePlanetPercent("planetgreen", 1);
    openMenu();
    press(Key::Right);
    ASSERT_EQ(selectedName(), "planetlava");
    press(Key::Enter);
    SponsorCard* card = sponsorCard.openCard();
    ASSERT_NE(card, nullptr);
    const Transform* face = card->transform().find("Card");
    ASSERT_NE(face, nullptr);
    // find looks up one level at a time, so the planet slot is tested before its lock is asked
    // for.
    const Transform* lock = face->find("planetlava") ? face->find("planetlava")->find("Lock") : nullptr;
    ASSERT_NE(lock, nullptr);
    const auto* padlock = lock->gameObject().getComponent<Image>();
    const auto* line = face->find("Line")->gameObject().getComponent<Text>();
    const auto* skipLabel = card->skipControl()->transform().find("Label")->gameObject().getComponent<Text>();
    EXPECT_EQ(line->text(), Texts::get(TextId::SponsorCardRewardLine));
    EXPECT_NE(line->text().find("only the unlock is saved"), std::string::npos);
    EXPECT_EQ(skipLabel->text(), "Skip \u2013 no unlock") << "skipping says what it gives up";
    // While the count runs, skipping is the one way out; the two controls change places when it
    // ends.
    EXPECT_TRUE(card->skipControl()->gameObject().activeSelf());
    EXPECT_FALSE(card->closeControl()->gameObject().activeSelf());
    EXPECT_EQ(padlock->sprite, art::SpriteArt::sprite(art::SpriteKind::Lock).get());
    EXPECT_EQ(card->closeControl()->transform().find("Icon"), nullptr) << "no play sign on Close";

    // The tenth of a second takes the clock past the end of the count. The card stays open by
    // itself, so the pointers taken above are still good.
    world.advance(SponsorCardService::kCountdownSeconds + 0.1f);
    ASSERT_EQ(sponsorCard.openCard(), card);
    EXPECT_FALSE(card->skipControl()->gameObject().activeSelf()) << "nothing left to skip";
    EXPECT_TRUE(card->closeControl()->gameObject().activeSelf());
    EXPECT_EQ(padlock->sprite, art::SpriteArt::sprite(art::SpriteKind::OpenLock).get())
        << "the reward is earned";
    // Without a card this key opens the settings, so the check on them below shows that one press
    // is not used twice.
    press(Key::Escape);
    EXPECT_EQ(sponsorCard.openCard(), nullptr) << "Escape closes the watched card";
    EXPECT_EQ(loadPlanetUnlock("planetlava"), 1) << "as finished";
    EXPECT_FALSE(Settings::Instance->settingsOpen()) << "the key went to the card, not the settings below";
    // Cleared here because the local service ends with this test body.
    Advertising::setService(nullptr);
}

} // namespace
} // namespace ob::game
