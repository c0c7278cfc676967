// The planet-selection menu on a small scene of its own: menu planets with nature, the camera
// that selects them by tap, the button's three states and the progress bar.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/menus/PlanetProgressSlider.h"
#include "game/menus/PlanetSelectionCamera.h"
#include "game/menus/RotateAxis.h"
#include "game/menus/SceneTransition.h"
#include "game/planet/Nature.h"
#include "game/saved/SavedKeys.h"
#include "platform/language/SystemLanguage.h"
#include "platform/prefs/Preferences.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace ob::game {
namespace {

// Checks the planet menu by building a small scene in code, driving it with taps, steps and button
// clicks, and comparing what the planets, camera, label and bar then report. A list of PlanetSpec
// goes into build(), which creates the objects, keeps raw pointers to them in the fixture and runs
// one frame before a test looks. Saved fractions, stored unlocks and the language override are
// therefore set before build(). The growth rule is tested as a plain function, and the last test
// spins one object without the fixture.
struct PlanetSpec {
    std::string name;
    Vector3 position;
    // Number of Nature children build() hangs under the planet, which is the total that the saved
    // fraction is taken from.
    int nature = 5;
    // Becomes unlockedAtStart. A planet with false here asks for an ad unless a stored unlock
    // frees it.
    bool unlocked = true;
};

// Builds the menu: the planets (the first one selected), the camera 100 units in front of the
// row, the play button and the progress bar. One material is shared by every planet, as a scene
// set-up would share it.
class PlanetMenuTest : public ::testing::Test {
protected:
    // May run more than once in a test: the list is cleared, a new material is made and each
    // pointer field is set again, so don't keep pointers from an earlier call. The specs must not
    // be empty, because planets.front() is wired into the button and the bar.
    void build(const std::vector<PlanetSpec>& specs, bool buttonInFrontOfFirst = false) {
        planets.clear();
        shared = std::make_shared<Material>(ShaderKind::Planet);
        world.load([&](Scene& scene) {
            for (std::size_t i = 0; i < specs.size(); ++i) {
                GameObject& planet = scene.createObject(specs[i].name);
                planet.transform().setPosition(specs[i].position);
                // The tap test relies on this 2: a selected planet stays at 2 while the other one
                // shrinks to 1.
                planet.transform().setLocalScale(Vector3(2));
                planet.addComponent<MeshRenderer>(nullptr, shared);
                planet.addComponent<SphereCollider>().radius = 5;
                for (int n = 0; n < specs[i].nature; ++n)
                    scene.createObject("Nature", &planet.transform()).addComponent<Nature>();
                DummyPlanet& dummy = planet.addComponent<DummyPlanet>();
                // The name doubles as the progress tag, so savePlanetPercent("half", 0.5f) reaches
                // the planet named "half", and playing planet "b" stores "b" as the planet to
                // load.
                dummy.tuning.planetProgressTag = specs[i].name;
                dummy.tuning.unlockedAtStart = specs[i].unlocked;
                // Must agree with openingPlanet below, which hands the same first planet to the
                // button and the bar.
                dummy.tuning.selectedAtStart = i == 0;
                planets.push_back(&dummy);
            }
            GameObject& eye = scene.createObject("Camera");
            eye.transform().setPosition({0, 0, -100});
            eye.addComponent<Camera>();
            AudioSource& sound = eye.addComponent<AudioSource>();
            sound.clip = selectSound.get();
            selection = &eye.addComponent<PlanetSelectionCamera>();

            GameObject& canvas = scene.createObject("Canvas");
            canvas.addComponent<Canvas>();
            GameObject& face = scene.createObject("PlayButton", &canvas.transform());
            // Over the first planet when asked, else in a corner.
            face.addComponent<UiRect>().setAnchors(buttonInFrontOfFirst ? Vector2{0.5f, 0.5f} : Vector2{0, 0},
                                                   {0.5f, 0.5f}, {200, 200}, {0, 0});
            face.addComponent<Image>();
            Button& press = face.addComponent<Button>();
            GameObject& words = scene.createObject("Label", &face.transform());
            words.addComponent<UiRect>().stretch();
            label = &words.addComponent<Text>("");
            button = &face.addComponent<MainMenuPlayButton>();
            button->wiring.openingPlanet = planets.front();
            // Reads the button field at the time of the click, not a copy taken here.
            press.addClickListener([this] { button->buttonClick(); });

            GameObject& bar = scene.createObject("Progress", &canvas.transform());
            bar.addComponent<UiRect>().setAnchors({1, 1}, {0.5f, 0.5f}, {100, 10}, {-60, -10});
            bar.addComponent<Slider>();
            progress = &bar.addComponent<PlanetProgressSlider>();
            progress->wiring.openingPlanet = planets.front();

            // The play tests ask SceneTransition::Instance whether a scene was requested, so the
            // menu needs one in its scene.
            scene.createObject("Fade").addComponent<SceneTransition>();
        });
        // Tests read labels, tints and hidden planets straight after build(), so the first frame
        // has to run here.
        world.frames(1);
    }

    // The result holds for the camera's position at this moment. The camera glides after a
    // selection, so compute the point right before the click that uses it.
    Vector2 screenPointOf(const DummyPlanet& planet) const {
        const Vector3 point = selection->camera()->worldToScreenPoint(planet.transform().position());
        return {point.x, point.y};
    }

    // Press and release get a frame each. With both set before a single frame, the button would
    // already be up again when that frame ran. A click therefore costs two frames of game time.
    void click(const Vector2& point) {
        Input::setMousePosition(point);
        Input::setMouseButton(0, true);
        world.frames(1);
        Input::setMouseButton(0, false);
        world.frames(1);
    }

    // Adds each bool as 0 or 1. A result of 1 shows that the previous planet was deselected, which
    // checking the new planet alone would miss.
    int selectedCount() const {
        int count = 0;
        for (const DummyPlanet* planet : planets)
            count += planet->selected();
        return count;
    }

    test::GameWorld world;
    // One second of silence: 44100 mono samples at 44100 a second. The sound test needs it to be
    // still playing after half a second.
    std::shared_ptr<AudioClip> selectSound =
        AudioClip::fromSamples("select", std::vector<std::int16_t>(44100, 0), 1, 44100);
    std::shared_ptr<Material> shared;
    // In the order of the specs, not sorted by position. The scene owns the planets.
    std::vector<DummyPlanet*> planets;
    PlanetSelectionCamera* selection = nullptr;
    MainMenuPlayButton* button = nullptr;
    PlanetProgressSlider* progress = nullptr;
    Text* label = nullptr;
};

struct GrowthCase {
    float fraction;
    int nature;
    int grown;
};

class NatureToGrowTest : public ::testing::TestWithParam<GrowthCase> {};

// Traces of the cases: 0.5 of 5 is 2.5 and goes down to the even 2, while 0.5 of 7 is 3.5 and goes
// up to the even 4. Results are held between 0 and the nature count: 1.05 of 20 is 21 and becomes
// 20, -0.5 of 4 is -2 and becomes 0, and 3 of 4 would be 12 and becomes 4.
TEST_P(NatureToGrowTest, TheFractionGrowsItsShareWithHalvesToTheEvenCount) {
    EXPECT_EQ(DummyPlanet::natureToGrow(GetParam().fraction, GetParam().nature), GetParam().grown);
}

// Once fixed: a stored fraction above 1 or below 0 ran past the list of nature objects.
INSTANTIATE_TEST_SUITE_P(Fractions, NatureToGrowTest,
                         ::testing::Values(GrowthCase{0, 5, 0}, GrowthCase{0.5f, 5, 2},
                                           GrowthCase{0.5f, 7, 4}, GrowthCase{1, 7, 7},
                                           GrowthCase{1.05f, 20, 20}, GrowthCase{-0.5f, 4, 0},
                                           GrowthCase{3, 4, 4}));

TEST_F(PlanetMenuTest, EachPlanetShowsItsOwnSavedRestoration) {
    savePlanetPercent("half", 0.5f);
    savePlanetPercent("full", 1);
    savePlanetPercent("over", 1.05f);
    build({{"bare", {0, 0, 0}}, {"half", {30, 0, 0}, 7}, {"full", {60, 0, 0}}, {"over", {90, 0, 0}, 4}});
    const int id = Material::progressId();
    const float before = shared->getFloat(id);
    auto grown = [](const DummyPlanet& planet) {
        int count = 0;
        // The planet holds handles, and get() may give null, so an empty handle is skipped instead
        // of counted.
        for (const Handle<Nature>& handle : planet.nature())
            if (const Nature* n = handle.get()) count += n->growing();
        return count;
    };
    EXPECT_EQ(grown(*planets[0]), 0);
    EXPECT_FLOAT_EQ(planets[0]->material()->getFloat(id), before)
        << "a fraction of 0 leaves the material as it is";
    // 0.5 of 7 is 3.5, which rounds to the even 4.
    EXPECT_EQ(grown(*planets[1]), 4);
    // The tint follows the fraction, not the number of grown objects: 0.5 gives 4 here and 1 gives
    // 8 below, where 5 objects grow.
    EXPECT_FLOAT_EQ(planets[1]->material()->getFloat(id), 4);
    EXPECT_EQ(grown(*planets[2]), 5);
    EXPECT_FLOAT_EQ(planets[2]->material()->getFloat(id), 8);
    // 1.05 of 4 is 4.2, and no more than the 4 existing objects can grow.
    EXPECT_EQ(grown(*planets[3]), 4);
    // Once fixed: the planets shared one material, so the last one's tint showed on all of them.
    EXPECT_FLOAT_EQ(shared->getFloat(id), before) << "each planet tints its own copy";
    EXPECT_NE(planets[1]->material(), planets[2]->material());
}

// Two limits with opposite edges are at work. At the start a planet exactly 300 from the origin
// still shows; after a selection a planet exactly 250 from the selected one is already hidden.
TEST_F(PlanetMenuTest, FarPlanetsHideAtStartAndAroundTheSelectedPlanet) {
    build({{"a", {0, 0, 0}},
           {"b", {300, 0, 0}},
           {"c", {300.5f, 0, 0}},
           {"d", {50, 0, 0}},
           {"e", {-250, 0, 0}}});
    EXPECT_TRUE(planets[1]->gameObject().activeSelf()) << "exactly 300 from the origin stays";
    EXPECT_FALSE(planets[2]->gameObject().activeSelf()) << "a little farther is hidden";
    EXPECT_TRUE(planets[4]->gameObject().activeSelf())
        << "no distance rule but the origin's before a selection";
    // In x order: e (-250), a (0), d (50), b (300), c (300.5).
    selection->selectNeighbour(1);
    ASSERT_TRUE(planets[3]->selected());
    EXPECT_FALSE(planets[1]->gameObject().activeSelf()) << "exactly 250 from the selected planet is hidden";
    EXPECT_TRUE(planets[0]->gameObject().activeSelf());
    // From -250 to 50 is 300 units, beyond the 250 allowed around the selected planet.
    EXPECT_FALSE(planets[4]->gameObject().activeSelf());
    selection->selectNeighbour(1);
    ASSERT_TRUE(planets[1]->selected()) << "a hidden planet is stepped to and shown";
    EXPECT_TRUE(planets[1]->gameObject().activeSelf());
    // c lies 0.5 from b, so the selection brings back a planet that the start had hidden.
    EXPECT_TRUE(planets[2]->gameObject().activeSelf()) << "the far planet shows once one near it is selected";
    EXPECT_EQ(selectedCount(), 1);
}

// One tap has to reach the bar, the button and the label as well as the planet. Planet b is locked
// so that the label visibly changes.
TEST_F(PlanetMenuTest, ATapSelectsThePlanetAndTheCameraGlidesToIt) {
    build({{"a", {0, 0, 0}}, {"b", {20, 0, 0}, 5, false}});
    click(screenPointOf(*planets[1]));
    EXPECT_TRUE(planets[1]->selected());
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(progress->selectedPlanet(), planets[1]);
    EXPECT_EQ(button->selectedPlanet(), planets[1]);
    EXPECT_EQ(label->text(), "Watch an ad to unlock");
    // The glide and the scaling take time, so two seconds run before the near comparisons.
    world.advance(2);
    EXPECT_NEAR(selection->transform().position().x, 20, 0.1f);
    EXPECT_NEAR(planets[0]->transform().localScale().x, 1, 0.05f) << "the other planet shrinks to half size";
    EXPECT_NEAR(planets[1]->transform().localScale().x, 2, 0.05f);
}

TEST_F(PlanetMenuTest, EmptySpaceOtherCollidersAndTheInterfaceChangeNothing) {
    build({{"a", {0, 0, 0}}, {"b", {20, 0, 0}}}, true);
    GameObject& rock = world.scene().createObject("Rock");
    rock.transform().setPosition({0, 20, 0});
    rock.addComponent<BoxCollider>().size = {5, 5, 5};
    world.frames(2);
    // Planet b is selected first, so a tap that wrongly got through to planet a would show up as a
    // changed selection.
    selection->selectNeighbour(1);
    world.frames(1);
    // Taken before the clicks and compared exactly afterwards. It is the selected planet's
    // position, not that of the gliding camera.
    const Vector3 target = selection->selectedPlanetPosition();
    click({5, 700}); // empty space
    click(selection->camera()->worldToScreenPoint({0, 20, 0})); // a collider without a menu planet
    click(screenPointOf(*planets[0])); // the play button in front of planet a
    EXPECT_TRUE(planets[1]->selected());
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(selection->selectedPlanetPosition(), target);
}

TEST_F(PlanetMenuTest, TheSelectionSoundIsNotRestartedWhilePlaying) {
    build({{"a", {0, 0, 0}}, {"b", {20, 0, 0}}});
    AudioSource& sound = *selection->audioSource();
    click(screenPointOf(*planets[1]));
    ASSERT_TRUE(sound.isPlaying());
    world.advance(0.5f);
    const float playedFor = sound.time();
    // The second tap falls about half a second into the one-second clip. A restart would put
    // time() back near 0, below playedFor.
    click(screenPointOf(*planets[1]));
    EXPECT_TRUE(planets[1]->selected()) << "the selected planet is selected again";
    EXPECT_GE(sound.time(), playedFor) << "not started over";
}

struct LabelCase {
    float fraction;
    bool unlocked;
    std::string label;
};

// Takes WithParamInterface instead of TestWithParam, because PlanetMenuTest already derives from
// ::testing::Test.
class ButtonStateTest : public PlanetMenuTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ButtonStateTest, TheLabelFollowsTheSelectedPlanet) {
    savePlanetPercent("b", GetParam().fraction);
    build({{"a", {0, 0, 0}}, {"b", {20, 0, 0}, 5, GetParam().unlocked}});
    selection->selectNeighbour(1);
    // Read without running a frame: the step itself has to update the label.
    EXPECT_EQ(label->text(), GetParam().label);
    // Clicked in each state, but just "Play" may hide the button and store "b". In the other
    // states nothing is stored, so load() answers with its default, "planetgreen".
    button->buttonClick();
    world.frames(1);
    EXPECT_EQ(button->gameObject().activeSelf(), GetParam().label != "Play");
    EXPECT_EQ(load(keys::planetToLoad), GetParam().label == "Play" ? "b" : "planetgreen");
}

// Completion is decided before the lock: at 1 the label is "Completed" even for a locked planet,
// while at 0.999 the lock still counts.
INSTANTIATE_TEST_SUITE_P(States, ButtonStateTest,
                         ::testing::Values(LabelCase{0.999f, true, "Play"},
                                           LabelCase{0.999f, false, "Watch an ad to unlock"},
                                           LabelCase{1, false, "Completed"},
                                           LabelCase{1, true, "Completed"}));

// Once fixed: the menu opening on a locked planet offered "Play" and played it without an unlock.
TEST_F(PlanetMenuTest, OpeningOnALockedPlanetAsksForTheUnlock) {
    // No step or tap follows, so the label and the lock state come from start-up alone.
    build({{"a", {0, 0, 0}, 5, false}});
    EXPECT_EQ(label->text(), "Watch an ad to unlock");
    EXPECT_FALSE(button->unlocked());
    button->buttonClick();
    world.frames(1);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_FALSE(SceneTransition::Instance->sceneRequested());
}

// The stored number must be exactly 1; another nonzero value such as 2 does not unlock.
TEST_F(PlanetMenuTest, AStoredUnlockOfOneUnlocksAndTwoDoesNot) {
    Preferences::setInt(keys::planetUnlock("b"), 1);
    Preferences::setInt(keys::planetUnlock("c"), 2);
    build({{"a", {0, 0, 0}}, {"b", {20, 0, 0}, 5, false}, {"c", {40, 0, 0}, 5, false}});
    EXPECT_TRUE(planets[1]->unlocked());
    // The tag "b" followed by "lock".
    EXPECT_EQ(planets[1]->unlockTag(), "block");
    EXPECT_FALSE(planets[2]->unlocked());
    EXPECT_TRUE(planets[0]->unlockTag().empty()) << "a planet free from the start reads no lock";
}

TEST_F(PlanetMenuTest, AnotherDeviceLanguageGetsTheTableRowOrEnglish) {
    SystemLanguage::setOverride(Language::Other); // a Japanese device
    build({{"a", {0, 0, 0}}});
    EXPECT_EQ(button->playText(), "Play");
    EXPECT_EQ(button->watchAdText(), "Watch an ad to unlock");
    EXPECT_EQ(label->text(), "Play");
    SystemLanguage::setOverride(Language::Italian);
    // Built again under the new override, so that the button takes its texts from the Italian row.
    build({{"a", {0, 0, 0}}});
    EXPECT_EQ(button->watchAdText(), "guarda un annuncio da sbloccare");
    EXPECT_EQ(button->completedText(), "Completato");
}

TEST_F(PlanetMenuTest, PlayStoresThePlanetAndFadesIntoTheGame) {
    build({{"a", {0, 0, 0}}, {"planetice", {20, 0, 0}}});
    selection->selectNeighbour(1);
    button->buttonClick();
    // No frame runs after the click, so storing the planet, hiding the button and requesting the
    // scene all happen within buttonClick().
    EXPECT_EQ(load(keys::planetToLoad), "planetice");
    EXPECT_FALSE(button->gameObject().activeSelf()) << "gone while the fade runs";
    EXPECT_TRUE(SceneTransition::Instance->sceneRequested());
}

TEST(RotateAxisTest, SpinsAboutItsOwnZInDegreesPerSecond) {
    test::GameWorld world;
    GameObject* spinner = nullptr;
    world.load([&](Scene& scene) {
        spinner = &scene.createObject("Spinner");
        spinner->addComponent<RotateAxis>().tuning.speed = 30;
    });
    world.advance(1);
    // 30 degrees a second for one second. The tolerance of 0.6 leaves room for one frame too many
    // or too few, which is 0.5 degrees at 60 frames a second.
    EXPECT_NEAR(math::eulerAngles(spinner->transform().rotation()).z, 30, 0.6f);
}

} // namespace
} // namespace ob::game
