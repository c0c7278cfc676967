// The settings panel in the real "Game" scene: it pauses by flags and resumes exactly what it
// paused, switches graphics, writes its captions in the player's language, keeps the player's
// choices (graphics, screen shake, the two volumes, fewer effects, the controls' size and hand)
// and applies them at once and at the next start, and works with keys and a gamepad as well as
// by touch.
#include "game/menus/Settings.h"

#include "app/EngineSystems.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Vibration.h"
#include "engine/render/Flashes.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/flares/LensFlareObject.h"
#include "game/menus/ProgressButtons.h"
#include "game/menus/SettingsScreen.h"
#include "game/panels/Positioned.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/saved/SavedKeys.h"
#include "platform/controls/CameraShaker.h"
#include "platform/controls/FixedJoystick.h"
#include "platform/language/SystemLanguage.h"
#include "platform/prefs/ProgressTransfer.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Tells the outcome of an export at once, as the desktop's folder does.
class InstantTransfer final : public ProgressTransfer {
public:
    // The store goes on to the base class. Both calls below run their callback before they return,
    // so a test gets the outcome without waiting for a file or a dialog.
    explicit InstantTransfer(PreferenceStore& store) : ProgressTransfer(store, {}) {}
    void exportProgress(Done done) override { done({Outcome::Exported, "progress.txt"}); }
    void importProgress(Done done) override { done({Outcome::AwaitingFile, ""}); }

private:
    bool keepAside(const std::string&, std::string&) override { return false; }
};

// Each test gets its own world with the game scene loaded. The cached `settings` pointer belongs
// to that first load, so a test that calls loadGame again goes through Settings::Instance
// afterwards and looks its widgets up anew.
class SettingsTest : public ::testing::Test {
protected:
    // The flags have to be saved before loadGame so that the scene finds them when it starts. A
    // failed assertion here keeps the test body from running, so the tests can use `settings`
    // without checking it.
    void SetUp() override {
        // Every first-time panel seen already, so none slows the game in these tests.
        for (const IntKey& flag : keys::informationFlags)
            save(flag, 1);
        world.loadGame();
        world.frames(2);
        ASSERT_NE(Settings::Instance, nullptr);
        settings = Settings::Instance;
    }

    // One call is one press of the button: the first opens the panel and the next closes it. The
    // frame afterwards lets the components react before the caller checks anything.
    void clickSettings() {
        settings->gameObject().getComponent<Button>()->click();
        world.frames(1);
    }

    // Starts a game and plays until enemies are listed.
    void playUntilEnemies() {
        world.startGame();
        // The wait ends as soon as two enemies are listed and gives up after 20 * 60 = 1200
        // frames, so a spawner that stays idle gives a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 20 * 60 && EnemySpawner::Instance->enemiesInScene().size() < 2; ++i)
            world.frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it. Two enemies are
        // wanted so that a pause reaching just one of them would show up.
        ASSERT_GE(EnemySpawner::Instance->enemiesInScene().size(), 2u);
    }

    // This reads the joystick object's own flag, so it tells whether that object was switched off
    // itself, not whether a parent hides it.
    static bool joystickShown() { return PlayerController::Instance->joystick()->gameObject().activeSelf(); }

    // Adds one for each listed enemy that is in pause. A listed object without an Enemy component
    // adds nothing, so a test that expects the sum to equal the list's size also demands that
    // every entry has one.
    static int pausedEnemies() {
        int paused = 0;
        for (GameObject* object : EnemySpawner::Instance->enemiesInScene())
            if (const Enemy* enemy = object->getComponent<Enemy>()) paused += enemy->inPause();
        return paused;
    }

    // A widget of the panel: on `page`, the row `row`, its part `part` ("Switch", "Bar", "Choice").
    template <class Widget> Widget* widget(const char* page, const char* row, const char* part) const {
        // The search starts from Settings::Instance and not from the cached pointer, so it also
        // finds the panel of a scene loaded later. A missing panel, row, part or component gives
        // null, which callers assert against before use.
        Transform* panel = Settings::Instance->transform().find("Middle")->find("SettingsPanel");
        Transform* line = panel ? panel->find(page)->find(row) : nullptr;
        Transform* found = line ? line->find(part) : nullptr;
        return found ? found->gameObject().getComponent<Widget>() : nullptr;
    }

    // A key pressed and let go, a frame each.
    void tap(Key key) {
        // The release needs a frame of its own: two taps of the same key in a row, such as Enter
        // and Enter, would otherwise look like one key held down.
        world.holdKey(key);
        world.frames(1);
        world.holdKey(key, false);
        world.frames(1);
    }

    // One of the ship's controls on the game's canvas.
    const UiRect* control(const char* name) {
        // Looked up afresh at each call, so the same name finds the control of whichever scene is
        // loaded now. Null means that the canvas, the child or its UiRect is missing.
        const GameObject* canvas = world.scene().find("Canvas");
        const Transform* found = canvas ? canvas->transform().find(name) : nullptr;
        return found ? found->gameObject().getComponent<UiRect>() : nullptr;
    }

    test::GameWorld world;
    Settings* settings = nullptr;
};

TEST_F(SettingsTest, OpenAndCloseBeforeAGameLeavesTheControlsHiddenAndThePanelFolded) {
    EXPECT_FALSE(joystickShown());
    clickSettings();
    EXPECT_TRUE(settings->settingsOpen());
    EXPECT_TRUE(settings->positioned()->gameObject().activeSelf());
    EXPECT_TRUE(PlanetController::Instance->viewingPlanet());
    EXPECT_TRUE(PlayerController::Instance->inPause());
    // Closing must bring back only what opening took away. The joystick was hidden before the
    // panel opened, so it has to stay hidden here, whereas the next test expects it to return in a
    // running game.
    clickSettings();
    EXPECT_FALSE(settings->positioned()->gameObject().activeSelf()) << "closing hides the panel at once";
    EXPECT_FALSE(joystickShown());
    EXPECT_FALSE(PlanetController::Instance->viewingPlanet());
    EXPECT_FALSE(PlayerController::Instance->inPause());
    EXPECT_FALSE(EnemySpawner::Instance->inPause());
}

TEST_F(SettingsTest, OpeningInAGamePausesTheListedEnemiesAndTwoClicksRestoreEverything) {
    playUntilEnemies();
    // Counted before the panel opens, as the number that must be paused. The spawner is paused
    // along with the enemies, so no new one joins the list in between.
    const int listed = static_cast<int>(EnemySpawner::Instance->enemiesInScene().size());
    EXPECT_TRUE(joystickShown());
    clickSettings();
    EXPECT_EQ(pausedEnemies(), listed);
    EXPECT_TRUE(EnemySpawner::Instance->inPause());
    EXPECT_FALSE(joystickShown());
    // The value is read once the pause holds and compared exactly after two seconds: a paused
    // countdown may not move at all, so no tolerance is given.
    const float waited = EnemySpawner::Instance->nextSpawn();
    world.advance(2);
    EXPECT_EQ(EnemySpawner::Instance->nextSpawn(), waited) << "no wave comes while the panel is open";
    clickSettings();
    EXPECT_EQ(pausedEnemies(), 0);
    EXPECT_FALSE(EnemySpawner::Instance->inPause());
    EXPECT_FALSE(PlayerController::Instance->inPause());
    EXPECT_FALSE(PlanetController::Instance->viewingPlanet());
    EXPECT_TRUE(joystickShown());
}

TEST_F(SettingsTest, GraphicsLowHidesThePostProcessingAndTellsTheListeners) {
    ASSERT_NE(PostProcessing::active(), nullptr) << "the scene starts on high graphics";
    EXPECT_EQ(settings->wiring.graphicsText->text(), "Graphics: High");
    // Collects every call in order. The final comparison with {false, true} therefore also proves
    // that registering the listener calls nothing and that each change is told just once.
    std::vector<bool> heard;
    settings->addGraphicsListener([&heard](bool high) { heard.push_back(high); });
    clickSettings();
    settings->wiring.graphicsToggle->setIsOn(false);
    // No frame runs between the switch and these checks, so the effect and the caption must both
    // change inside setIsOn.
    EXPECT_EQ(PostProcessing::active(), nullptr);
    EXPECT_EQ(settings->wiring.graphicsText->text(), "Graphics: Low");
    settings->wiring.graphicsToggle->setIsOn(true);
    EXPECT_NE(PostProcessing::active(), nullptr);
    EXPECT_EQ(settings->wiring.graphicsText->text(), "Graphics: High");
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(SettingsTest, TheCaptionsItWritesFollowTheLanguage) {
    SystemLanguage::setOverride(Language::German);
    world.frames(1);
    EXPECT_EQ(settings->wiring.graphicsText->text(), "Grafik: hoch");
    EXPECT_EQ(settings->wiring.languageText->text(), "Gerät");
    // A change of language is picked up in a frame, but the toggle writes its caption at once and
    // in the language already set. It stays off from here on, so the Russian caption below must be
    // built from the toggle's state and say low, not high.
    settings->wiring.graphicsToggle->setIsOn(false);
    EXPECT_EQ(settings->wiring.graphicsText->text(), "Grafik: niedrig");
    SystemLanguage::setOverride(Language::Russian);
    world.frames(1);
    EXPECT_EQ(settings->wiring.graphicsText->text(), "Графика: низкая");
    EXPECT_EQ(settings->wiring.languageText->text(), "Система");
}

// Once fixed: the start of a game with the panel open left the ship, the waves and the enemies
// frozen until the settings button was clicked twice more.
TEST_F(SettingsTest, AGameStartedWithThePanelOpenRunsAtOnce) {
    clickSettings();
    world.startGame();
    EXPECT_FALSE(settings->settingsOpen());
    // The panel is told to hide at once, but its object stays active while it slides out. That is
    // why activeSelf is checked only after another second.
    EXPECT_FALSE(settings->positioned()->visible);
    EXPECT_FALSE(PlayerController::Instance->inPause());
    EXPECT_FALSE(EnemySpawner::Instance->inPause());
    EXPECT_FALSE(PlanetController::Instance->viewingPlanet());
    EXPECT_TRUE(joystickShown());
    world.advance(1);
    EXPECT_FALSE(settings->positioned()->gameObject().activeSelf()) << "the panel slides away";
    // Clear pause flags alone would not show that the waves run. Enemies listed after these
    // seconds do.
    world.advance(6);
    EXPECT_FALSE(EnemySpawner::Instance->enemiesInScene().empty());
    // A single click has to be enough. If the start of the game had left the panel counted as
    // open, this click would close it instead.
    clickSettings();
    EXPECT_TRUE(settings->settingsOpen()) << "the next click opens the panel again";
}

// Once fixed: the lost-life announcement and the settings panel both hold the waves, and the end
// of either one released the other's pause.
TEST_F(SettingsTest, TheLostLifePauseAndThePanelPauseDoNotReleaseEachOther) {
    playUntilEnemies();
    PlayerController& ship = *PlayerController::Instance;
    // Hits of 10 are repeated until the first life is gone, so the test does not depend on how
    // much damage a life takes. The limit of 100 stops the loop if the ship cannot be hurt, and
    // the assertion after it then fails.
    for (int hit = 0; hit < 100 && PlayerHearts::Instance->lives() == 3; ++hit)
        ship.takeDamage(10);
    ASSERT_EQ(PlayerHearts::Instance->lives(), 2);
    world.frames(2);
    ASSERT_TRUE(EnemySpawner::Instance->inPause()) << "the announcement holds the waves";
    clickSettings();
    world.advance(5); // the announcement is over
    EXPECT_TRUE(EnemySpawner::Instance->inPause()) << "the panel still holds them";
    clickSettings();
    EXPECT_FALSE(EnemySpawner::Instance->inPause());

    // The same two pauses in the other order of ending: this time the panel is opened and closed
    // while the announcement is still running. The two clicks take a frame each, far less than the
    // five seconds after which the announcement is over.
    for (int hit = 0; hit < 100 && PlayerHearts::Instance->lives() == 2; ++hit)
        ship.takeDamage(10);
    world.frames(2);
    clickSettings();
    clickSettings();
    EXPECT_TRUE(EnemySpawner::Instance->inPause()) << "closing the panel leaves the announcement's pause";
    world.advance(5);
    EXPECT_FALSE(EnemySpawner::Instance->inPause());
}

TEST_F(SettingsTest, ScreenShakeAndEffectsVolumeAreSavedAndApplied) {
    EXPECT_TRUE(settings->wiring.screenShakeToggle->isOn()) << "shakes are on by default";
    EXPECT_FLOAT_EQ(settings->wiring.effectsVolumeSlider->value(), 1);
    AudioSystem& audio = world.systems().audio;
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 1);

    settings->wiring.screenShakeToggle->setIsOn(false);
    EXPECT_EQ(load(keys::screenShake), 0);
    // The same call with the same numbers is made again at the end of the test with shakes
    // allowed, and there it counts as one. The zero here is therefore due to the setting and not
    // to a shake too weak to count.
    CameraShaker::Instance->shakeOnce(1, 2, 0.1f, 0.3f);
    EXPECT_EQ(CameraShaker::Instance->activeShakes(), 0);
    settings->wiring.effectsVolumeSlider->setValue(0.25f);
    EXPECT_FLOAT_EQ(load(keys::effectsVolume), 0.25f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 0.25f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Music), 1) << "the music keeps its own volume";

    // The next visit of the scene starts with the saved choices.
    world.loadGame();
    world.frames(2);
    EXPECT_FALSE(Settings::Instance->wiring.screenShakeToggle->isOn());
    EXPECT_FLOAT_EQ(Settings::Instance->wiring.effectsVolumeSlider->value(), 0.25f);
    // Nobody has touched the new scene's toggle yet, so the shaker must have been told of the
    // saved choice during the load.
    EXPECT_FALSE(CameraShaker::Instance->allowed());
    Settings::Instance->wiring.screenShakeToggle->setIsOn(true);
    CameraShaker::Instance->shakeOnce(1, 2, 0.1f, 0.3f);
    EXPECT_EQ(CameraShaker::Instance->activeShakes(), 1);
}

TEST_F(SettingsTest, TheFrameAndVibrationChoicesAreAppliedFromWhatIsSaved) {
    // The systems belong to the world and not to the scene, so this reference stays good across
    // the loadGame below.
    RenderSystem& render = world.systems().render;
    EXPECT_EQ(render.sceneScaleSetting(), RenderSystem::kAutomaticSceneScale) << "automatic by default";
    EXPECT_EQ(Screen::frameRateCap(), 0) << "the build's usual pace by default";
    EXPECT_TRUE(Vibration::enabled());

    // The choices are written straight to the store, without a widget, so only the start of the
    // scene can have applied them.
    save(keys::renderScale, 0.5f);
    save(keys::frameRateCap, 30);
    save(keys::vibration, 0);
    world.loadGame();
    world.frames(2);
    EXPECT_FLOAT_EQ(render.sceneScale(), 0.5f);
    EXPECT_EQ(Screen::frameRateCap(), 30);
    EXPECT_FALSE(Vibration::enabled());

    // The addresses in the braces form one list and so must be of keys of one type. The render
    // scale is saved on its own below.
    for (const auto* key : {&keys::vibration, &keys::frameRateCap})
        save(*key, key->defaultValue);
    save(keys::renderScale, keys::renderScale.defaultValue);
    // A static call with no reload: the saved choices must take effect without a new panel being
    // built.
    Settings::applySavedChoices();
    EXPECT_EQ(render.sceneScaleSetting(), RenderSystem::kAutomaticSceneScale);
    EXPECT_EQ(Screen::frameRateCap(), 0);
    EXPECT_TRUE(Vibration::enabled());
}

TEST_F(SettingsTest, TheGraphicsChoiceIsSavedAndTheNextVisitStartsWithIt) {
    EXPECT_TRUE(settings->wiring.graphicsToggle->isOn()) << "high graphics by default";
    settings->wiring.graphicsToggle->setIsOn(false);
    EXPECT_EQ(load(keys::graphics), 0);

    world.loadGame();
    world.frames(2);
    Settings& next = *Settings::Instance;
    EXPECT_FALSE(next.wiring.graphicsToggle->isOn());
    EXPECT_EQ(next.wiring.graphicsText->text(), "Graphics: Low");
    EXPECT_EQ(PostProcessing::active(), nullptr);
    // Without this check the loop would pass on an empty list and prove nothing. The list holds
    // switched-off flares too, which is what lets the loop find them.
    ASSERT_FALSE(LensFlareObject::all().empty());
    for (const LensFlareObject* flare : LensFlareObject::all())
        EXPECT_FALSE(flare->gameObject().activeSelf()) << "the lens flares are off";
    next.wiring.graphicsToggle->setIsOn(true);
    EXPECT_EQ(load(keys::graphics), 1);
    EXPECT_NE(PostProcessing::active(), nullptr);
}

TEST_F(SettingsTest, TheLineUnderTheProgressButtonsFollowsTheLanguage) {
    InstantTransfer transfer(world.preferences());
    // The service is kept as a pointer to a local of this test, so it has to be set before the
    // export is pressed and cleared at the end, before the local goes out of scope.
    ProgressTransfer::setService(&transfer);
    clickSettings();
    auto* buttons = settings->positioned()->gameObject().getComponent<ProgressButtons>();
    ASSERT_TRUE(buttons && buttons->wiring.status);
    buttons->exportProgress();
    world.frames(1);
    EXPECT_EQ(buttons->wiring.status->text(), "Progress saved: progress.txt");
    // No second export is made. The line can only change its language if the buttons remember the
    // outcome and the file name and build the text again from them.
    SystemLanguage::setOverride(Language::German);
    world.frames(1);
    EXPECT_EQ(buttons->wiring.status->text(), "Fortschritt gespeichert: progress.txt");
    ProgressTransfer::setService(nullptr);
}

TEST_F(SettingsTest, TheLanguageRowCyclesTheStoredChoiceAndScreenLabelsFollowIt) {
    SystemLanguage::setOverride(std::nullopt); // the test world holds English; here the choice decides
    Transform* panel = settings->transform().find("Middle")->find("SettingsPanel");
    ASSERT_NE(panel, nullptr);
    Transform* row = panel->find("GeneralPage")->find("Language");
    ASSERT_NE(row, nullptr);
    Transform* choice = row->find("Choice");
    ASSERT_NE(choice, nullptr);
    Transform* value = choice->find("Value");
    ASSERT_NE(value, nullptr);
    auto* press = choice->gameObject().getComponent<Button>();
    auto* shown = value->gameObject().getComponent<Text>();
    Transform* gameOver = world.scene().find("Canvas")->transform().find("GameOver")->find("Title");
    ASSERT_NE(gameOver, nullptr);
    const Text* gameOverTitle = gameOver->gameObject().getComponent<Text>();
    Transform* hintObject = world.scene().find("Canvas")->transform().find("StartButton")->find("Hint");
    ASSERT_NE(hintObject, nullptr);
    const Text* hint = hintObject->gameObject().getComponent<Text>();
    ASSERT_TRUE(press && shown && gameOverTitle && hint);

    EXPECT_EQ(load(keys::language), "") << "a fresh store follows the device";
    // The stops in the order in which the presses reach them, starting after the device's own
    // language. Each name is written in its own language, so it does not depend on the one in use.
    const std::vector<std::pair<std::string, std::string>> cycle = {
        {"en", "English"}, {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"}};
    for (const auto& [code, name] : cycle) {
        press->click();
        EXPECT_EQ(load(keys::language), code);
        EXPECT_EQ(shown->text(), name);
    }
    world.frames(1);
    EXPECT_EQ(hint->text(), "Zum Starten tippen");
    gameOver->parent()->gameObject().setActive(true);
    world.frames(1);
    EXPECT_EQ(gameOverTitle->text(), "SPIEL VORBEI") << "a label hidden at the change follows it once shown";
    // Four presses led to German and five more lead back to following the device, nine for the
    // whole round. A language added to the row changes this count.
    for (int i = 0; i < 5; ++i)
        press->click();
    EXPECT_EQ(load(keys::language), "");
    EXPECT_EQ(SystemLanguage::current(), SystemLanguage::device());
}

// The music has a volume of its own beside the effects': applied to the mix as it moves, and
// from the start of the next run.
TEST_F(SettingsTest, TheMusicVolumeIsAppliedAtOnceAndAtTheNextStart) {
    AudioSystem& audio = world.systems().audio;
    Slider* music = widget<Slider>("SoundPage", "MusicVolume", "Bar");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->value(), 1) << "full by default";
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Music), 1);
    music->setValue(0.3f);
    EXPECT_FLOAT_EQ(load(keys::musicVolume), 0.3f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Music), 0.3f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 1) << "the effects keep their own volume";

    // Without this reset the mixer would still hold the 0.3 from the slider, and the check after
    // the load would pass even if nothing had been applied.
    audio.setGroupVolume(AudioGroup::Music, 1); // as a new run starts
    world.loadGame();
    world.frames(2);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Music), 0.3f);
    // The slider is fetched again because the earlier pointer belongs to the panel of the previous
    // load.
    const Slider* shown = widget<Slider>("SoundPage", "MusicVolume", "Bar");
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->value(), 0.3f);
}

// Fewer effects, the controls' size and the left-handed layout: each applied as it is chosen and
// found again at the next visit, with defaults that are the game as built.
TEST_F(SettingsTest, FewerEffectsTheControlsSizeAndTheirHandAreSavedAndApplied) {
    // The parts of a control's layout that the two choices change: the corner it hangs on, its
    // distance from there and its size.
    struct Placement {
        Vector2 anchor;
        Vector2 offset;
        float scale;
    };
    // ASSERT macros return without a value and so cannot be used in a lambda that returns one. A
    // missing control is recorded as a failure instead, and an all-zero placement lets the test go
    // on.
    auto placed = [this](const char* name) {
        const UiRect* rect = control(name);
        if (!rect) {
            ADD_FAILURE() << "no " << name;
            return Placement{};
        }
        return Placement{rect->anchorMin, rect->anchoredPosition(), rect->transform().localScale().x};
    };
    // Copied as values before any choice is made, so they remain the reference for the checks both
    // after the change and after the reload.
    const Placement stick = placed("Joystick"), fire = placed("FireButton"), laser = placed("LaserButton");
    EXPECT_EQ(stick.anchor, Vector2(0, 0)) << "the joystick starts bottom-left";
    EXPECT_EQ(fire.anchor, Vector2(1, 0));
    EXPECT_FLOAT_EQ(Flashes::strength(), 1);

    Toggle* fewer = widget<Toggle>("DisplayPage", "ReduceEffects", "Switch");
    Toggle* leftHanded = widget<Toggle>("ControlsPage", "LeftHanded", "Switch");
    Button* size = widget<Button>("ControlsPage", "ControlSize", "Choice");
    ASSERT_NE(fewer, nullptr);
    ASSERT_NE(leftHanded, nullptr);
    ASSERT_NE(size, nullptr);
    EXPECT_FALSE(fewer->isOn());
    EXPECT_FALSE(leftHanded->isOn());
    fewer->setIsOn(true);
    EXPECT_FLOAT_EQ(Flashes::strength(), Settings::kReducedFlashStrength);
    leftHanded->setIsOn(true);
    size->click();
    EXPECT_FLOAT_EQ(load(keys::controlSize), 1.2f);
    struct Case {
        const char* name;
        Placement before;
    };
    // The hand flips the horizontal anchor and the sign of the horizontal offset; the size
    // multiplies both offsets and the scale. A control anchored at (0, 0) with offset (100, 50)
    // must end at anchor (1, 0) with offset (-120, 60) and scale 1.2.
    auto mirrored = [&](const Case& c) {
        const Placement now = placed(c.name);
        EXPECT_EQ(now.anchor, Vector2(1 - c.before.anchor.x, c.before.anchor.y)) << c.name;
        EXPECT_NEAR(now.offset.x, -c.before.offset.x * 1.2f, 1e-3f) << c.name;
        EXPECT_NEAR(now.offset.y, c.before.offset.y * 1.2f, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(now.scale, 1.2f) << c.name;
    };
    const Case cases[] = {{"Joystick", stick}, {"FireButton", fire}, {"LaserButton", laser}};
    for (const Case& c : cases)
        mirrored(c);

    // The placements are compared with the same untouched reference again after this load. A
    // choice applied twice would show: the scale would be 1.2 * 1.2 = 1.44, or the controls would
    // be back on their first side.
    world.loadGame();
    world.frames(2);
    fewer = widget<Toggle>("DisplayPage", "ReduceEffects", "Switch");
    leftHanded = widget<Toggle>("ControlsPage", "LeftHanded", "Switch");
    size = widget<Button>("ControlsPage", "ControlSize", "Choice");
    ASSERT_NE(fewer, nullptr);
    ASSERT_NE(leftHanded, nullptr);
    ASSERT_NE(size, nullptr);
    const Transform* value = size->transform().find("Value");
    const Text* sizeLabel = value ? value->gameObject().getComponent<Text>() : nullptr;
    ASSERT_NE(sizeLabel, nullptr);
    EXPECT_TRUE(fewer->isOn());
    EXPECT_TRUE(leftHanded->isOn());
    EXPECT_EQ(sizeLabel->text(), "120 %");
    EXPECT_FLOAT_EQ(Flashes::strength(), Settings::kReducedFlashStrength);
    for (const Case& c : cases)
        mirrored(c);

    // The presses go round the sizes, back to the first after the largest.
    for (const float expected : {1.4f, 0.85f, 1.f}) {
        // The presses start from the 1.2 found at this visit and give 1.4, then 0.85, then 1. The
        // first press of the test led from 1 to 1.2, so the round has four sizes.
        size->click();
        EXPECT_FLOAT_EQ(load(keys::controlSize), expected);
    }
    fewer->setIsOn(false);
    EXPECT_FLOAT_EQ(Flashes::strength(), 1);
}

// Without a pointer: Esc opens the panel, the arrows walk it (tabs on the left show their page),
// Enter presses, left and right step a slider, the gamepad's B closes it. Keys never reach the game
// under the open panel.
TEST_F(SettingsTest, KeysAndAGamepadWorkThePanelAndNothingUnderIt) {
    tap(Key::Escape);
    ASSERT_TRUE(settings->settingsOpen());
    auto* screen = settings->gameObject().getComponentInChildren<SettingsScreen>();
    ASSERT_NE(screen, nullptr);
    tap(Key::Enter); // the first key shows the highlight on Resume and presses nothing
    EXPECT_TRUE(settings->settingsOpen());
    EXPECT_FALSE(EnemySpawner::Instance->inGame()) << "Enter started the game under the panel";

    tap(Key::Down); // the first tab
    tap(Key::Right); // its first row: graphics
    tap(Key::Down); // fewer effects
    tap(Key::Enter);
    EXPECT_EQ(load(keys::reduceEffects), 1);
    // On a toggle's row Left goes back to the tabs. On a slider's row, further down, the same key
    // lowers the value instead.
    tap(Key::Left);
    tap(Key::Down); // the sound tab shows its page as the highlight reaches it
    // Pages count from zero, and the highlight has moved one down from the first tab. No Enter was
    // needed to show the page.
    EXPECT_EQ(screen->page(), 1u);
    // Right enters the page at its first row, the effects volume, and Left then takes one step of
    // 0.1 off the full volume: 1 becomes 0.9. The music slider one row below behaves the same.
    tap(Key::Right);
    tap(Key::Left);
    EXPECT_NEAR(load(keys::effectsVolume), 0.9f, 1e-5f);
    tap(Key::Down);
    tap(Key::Left);
    EXPECT_NEAR(load(keys::musicVolume), 0.9f, 1e-5f);

    // Held for one frame and let go in the next, like a tapped key, so that the panel sees a
    // single press.
    Input::setGamepadButton(GamepadButton::B, true);
    world.frames(1);
    Input::setGamepadButton(GamepadButton::B, false);
    world.frames(1);
    EXPECT_FALSE(settings->settingsOpen());
    EXPECT_FALSE(PlayerController::Instance->inPause());

    tap(Key::Escape);
    ASSERT_TRUE(settings->settingsOpen());
    tap(Key::Up); // shows the highlight where it was left: on Resume again after the panel closed
    tap(Key::Enter); // Resume
    EXPECT_FALSE(settings->settingsOpen());
    // A separate press from the one that chose Resume. It is the counterpart of the Enter near the
    // start, which had to leave the game unstarted under the open panel.
    tap(Key::Enter);
    EXPECT_TRUE(EnemySpawner::Instance->inGame()) << "with the panel closed Enter starts the game";
}

} // namespace
} // namespace ob::game
