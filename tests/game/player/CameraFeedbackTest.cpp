// What the player sees around the ship: the camera's first-plant look and pause view, the rings'
// colour and its jolts, the fade image at both ends of a scene, and the life bar with its overlay.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/panels/ImageOverlay.h"
#include "game/planet/PlanetController.h"
#include "game/player/AnimateCamera.h"
#include "game/player/PlayerController.h"
#include "game/player/RingController.h"
#include "game/player/ShipRig.h"
#include "support/GameWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::game {
namespace {

// The expectations that use this length rely on world.frames running sixty frames a second when no
// rate is given.
constexpr float kFrame = 1.f / 60;

void expectColor(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// --- camera --------------------------------------------------------------------------------

class CameraTest : public ::testing::Test {
protected:
    static inline const Vector3 kHome{0, 115, -40};
    static inline const Vector3 kShip{0, 110, 0};
    static inline const Vector3 kPauseView{0, 190, -230};

    void SetUp() override {
        world.load([this](Scene& s) {
            GameObject& eye = s.createObject("Main Camera");
            eye.setTag("MainCamera");
            eye.transform().setPosition(kHome);
            eye.transform().lookAt(kShip);
            eye.addComponent<Camera>();
            camera = &eye.addComponent<AnimateCamera>();
            camera->tuning.speed = 2;
            // The camera makes a copy from this template for each look. The tag lets the tests
            // find and count the copies.
            camera->wiring.growNatureTutorial = &s.addTemplate("Hint", [](Scene& sc) -> GameObject& {
                GameObject& hint = sc.createObject("Hint");
                hint.setTag("Hint");
                return hint;
            });
            GameObject& pause = s.createObject("PausePosition");
            pause.transform().setPosition(kPauseView);
            camera->wiring.pausePosition = &pause.transform();

            s.createObject("Ship").setTag("Player");
            s.findWithTag("Player")->transform().setPosition(kShip);
            // Gives the pause view a planet to look at; the test reaches it through
            // PlanetController::Instance.
            s.createObject("planetcamera").addComponent<PlanetController>();
            firstPlant = &s.createObject("Plant1").transform();
            firstPlant->setPosition({30, 85, 20});
            secondPlant = &s.createObject("Plant2").transform();
            secondPlant->setPosition({-30, 85, 20});
        });
        // Runs the start hooks with the camera still at its home, before a test moves it or
        // changes the time scale.
        world.frames(1);
    }
    Transform& eye() const { return camera->transform(); }
    // The angle between the camera's rotation and one that looks straight at the point, so 0 means
    // the point is dead centre.
    float angleToward(const Vector3& point) const {
        return math::angle(eye().rotation(), math::lookRotation(point - eye().position(), math::kUp));
    }
    std::vector<GameObject*> hints() {
        std::vector<GameObject*> found;
        world.scene().findAllWithTag("Hint", found);
        return found;
    }

    test::GameWorld world;
    AnimateCamera* camera = nullptr;
    Transform* firstPlant = nullptr;
    Transform* secondPlant = nullptr;
};

class FirstPlantLookTest : public CameraTest, public ::testing::WithParamInterface<float> {};

// The look is timed in real seconds: 239 frames take 3.98 seconds and three more pass 4, at either
// time scale. The turn uses scaled time, so at a quarter scale the camera turns less in the same
// four seconds.
TEST_P(FirstPlantLookTest, LastsFourRealSecondsAndTurnsInGameTime) {
    const float scale = GetParam();
    Time::setTimeScale(scale);
    const Vector3 away = kHome + Vector3(5, 0, 0); // off its home, to see that it holds still
    eye().setPosition(away);
    const float start = angleToward(firstPlant->position());

    camera->firstEnemyKilled(firstPlant);
    ASSERT_EQ(hints().size(), 1u);
    EXPECT_LT(math::distance(hints()[0]->transform().position(), firstPlant->position()), 1e-4f);
    EXPECT_LT(math::angle(hints()[0]->transform().rotation(), math::identity()), 0.01f);

    world.frames(239);
    EXPECT_TRUE(camera->lookAtFirstPlant());
    EXPECT_EQ(eye().position(), away) << "the camera does not move during the look";
    // Each frame closes this share of the remaining angle, so after 239 frames the angle left is
    // the start times (1 - factor) to the power 239. At scale 1 the factor is 1/30 and about
    // 0.0003 of the angle is left; at scale 0.25 it is 1/120 and about 0.135 is left.
    const float factor = camera->tuning.speed * kFrame * scale;
    EXPECT_NEAR(angleToward(firstPlant->position()), start * std::pow(1 - factor, 239.f),
                start * 0.02f + 0.01f);
    world.frames(3);
    EXPECT_FALSE(camera->lookAtFirstPlant());

    // The time is not given back: a second look lasts one frame and places another hint.
    world.frames(30);
    const float before = angleToward(secondPlant->position());
    camera->firstEnemyKilled(secondPlant);
    ASSERT_EQ(hints().size(), 2u);
    EXPECT_LT(math::distance(hints()[1]->transform().position(), secondPlant->position()), 1e-4f);
    const Vector3 placed = eye().position();
    // The spent time carries over, so this single frame ends the second look. It still turns the
    // camera one step toward the new plant without moving it, and the frame after it starts the
    // way home.
    world.frames(1);
    EXPECT_FALSE(camera->lookAtFirstPlant());
    EXPECT_EQ(eye().position(), placed);
    EXPECT_NEAR(angleToward(secondPlant->position()), before * (1 - factor), 0.01f);
    world.frames(1);
    EXPECT_LT(math::distance(eye().position(), kHome), math::distance(placed, kHome)) << "following again";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FirstPlantLookTest, ::testing::Values(1.f, 0.25f));

TEST_F(CameraTest, ThePauseViewGlidesToItsPlaceAndBackHome) {
    camera->togglePauseMenu();
    world.frames(1);
    // The first frame covers 2/60 of the way: from (0, 115, -40) toward (0, 190, -230) that is 2.5
    // up and about 6.3 back. Each later frame takes the same share of what is left, so six seconds
    // bring the camera well within the 0.05 allowed.
    EXPECT_LT(math::distance(eye().position(), math::lerp(kHome, kPauseView, 2 * kFrame)), 1e-3f);
    world.advance(6);
    EXPECT_LT(math::distance(eye().position(), kPauseView), 0.05f);
    EXPECT_LT(angleToward(PlanetController::Instance->transform().position()), 0.5f)
        << "looking at the planet";

    camera->togglePauseMenu();
    world.advance(6);
    EXPECT_LT(math::distance(eye().position(), kHome), 0.05f);
    EXPECT_LT(angleToward(kShip), 0.5f) << "looking at the ship";
}

// --- rings, life bar and overlay ----------------------------------------------------------

class ShipFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.load();
        world.frames(1);
    }
    // Declared before the rig, which refers to it, so the world is built first and destroyed last.
    test::GameWorld world;
    ShipRig rig{world};
};

TEST_F(ShipFeedbackTest, TheColourFollowsTheSineOfTimeOffsetAndDistortion) {
    RingController& rings = *rig.rings;
    // An offset that puts the phase where the sine is negative, so that its magnitude matters.
    rings.tuning.hueOffset = 2.5f;
    // With the distortion starting at 1, the phase begins near 3.5, just past pi, where the sine
    // is about -0.35. The hue is the magnitude of that.
    rings.tuning.hueChangeSpeed = 0.5f;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 10 || frame == 11) rings.distort();
        // Read before the frame, because the frame colours the rings with the distortion it starts
        // with and also lets it slide back. Reading it afterwards would put the expected phase one
        // step off.
        const float distortion = rings.distortion();
        world.frames(1);
        const float hue = std::abs(std::sin(Time::time() * 0.5f + 2.5f + distortion));
        EXPECT_NEAR(rings.hue(), hue, 1e-5f) << "frame " << frame;
        expectColor(rings.currentColor(), math::hsvToRgb(hue, 0.5f, 0.6f));
        expectColor(rig.ring->material().getColor(Material::emissionColorId()), rings.currentColor());
    }
}

// Each hit adds between 0.5 and 1 on top of what is there, and the sum then falls by one per
// second until it is no longer above 1.
TEST_F(ShipFeedbackTest, HitsStackOnTheDistortionWhichSlidesBackToAboutOne) {
    RingController& rings = *rig.rings;
    ASSERT_FLOAT_EQ(rings.distortion(), 1);
    rings.distort();
    const float once = rings.distortion();
    rings.distort();
    const float twice = rings.distortion();
    EXPECT_GE(once - 1, 0.5f);
    EXPECT_LE(once - 1, 1.f);
    EXPECT_GE(twice - once, 0.5f);
    EXPECT_LE(twice - once, 1.f);

    world.advance(0.5f);
    EXPECT_NEAR(rings.distortion(), twice - 0.5f, 1e-3f) << "one phase unit per second";
    world.advance(twice - 1.5f + 0.1f);
    // Whole frames come off until it is no longer above 1: it ends a little below.
    float expected = twice - 30 * kFrame;
    // Repeats the component's own stepping to find where it stops. From 2.51, half a second leaves
    // 2.01, and 61 more frames bring it to about 0.993, less than one frame's step below 1.
    while (expected > 1)
        expected -= kFrame;
    EXPECT_NEAR(rings.distortion(), expected, 1e-4f);
    EXPECT_GT(rings.distortion(), 1 - kFrame);
    const float settled = rings.distortion();
    world.advance(1);
    EXPECT_FLOAT_EQ(rings.distortion(), settled);
}

TEST_F(ShipFeedbackTest, TheColourPropertyIsLookedUpOnceAndWrittenThroughTheCachedId) {
    RingController& rings = *rig.rings;
    ASSERT_EQ(rings.emissionColorIds(), std::vector<int>{Material::emissionColorId()});
    world.frames(30);
    ASSERT_EQ(rings.emissionColorIds(), std::vector<int>{Material::emissionColorId()});

    const Color emission = rig.ring->material().getColor(Material::emissionColorId());
    // Points the cached id at another property. The next colour must then land in the main colour
    // while the emission keeps its old value, which shows that the frame writes through the cached
    // id and does not look the property up again.
    rings.setEmissionColorId(0, Material::mainColorId());
    rings.distort(); // a visible change of colour
    world.frames(1);
    expectColor(rig.ring->material().color(), rings.currentColor());
    expectColor(rig.ring->material().getColor(Material::emissionColorId()), emission);
}

// --- fade image ----------------------------------------------------------------------------

int menuBuilds = 0;

class FadeImageTest : public ::testing::Test {
protected:
    // A separate step rather than part of the set-up, so a test can arrange the scene registry
    // before the scene starts.
    void load() {
        world.load([this](Scene& s) {
            GameObject& o = s.createObject("FadeImage");
            o.setTag("overlayImage");
            image = &o.addComponent<Image>();
            overlay = &o.addComponent<ImageOverlay>();
        });
    }
    test::GameWorld world;
    Image* image = nullptr;
    ImageOverlay* overlay = nullptr;
};

// The opacity falls by 0.2 a second from 1, so 4.9 seconds leave 0.02. On reaching 0 the component
// switches itself off.
TEST_F(FadeImageTest, TheOpeningBlackClearsInFiveSecondsThenTheComponentRests) {
    load();
    expectColor(image->color, Color::black());
    world.advance(4.9f);
    EXPECT_NEAR(overlay->opacity(), 0.02f, 1e-4f);
    expectColor(image->color, Color(0, 0, 0, overlay->opacity()));
    EXPECT_TRUE(overlay->enabled());
    world.advance(0.2f);
    EXPECT_FALSE(overlay->enabled());
    EXPECT_FALSE(overlay->fadeOut());
    EXPECT_FLOAT_EQ(overlay->opacity(), 0);
    expectColor(image->color, Color(0, 0, 0, 0));
}

class ClosingFadeTest : public FadeImageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingFadeTest, WhitensInTwelveAndAHalfSecondsAndAsksForTheMenuOnce) {
    const bool menuExists = GetParam();
    // The registry and the build counter outlive a single test, so both are reset. A menu
    // registered by an earlier case would otherwise still be there in the case without one.
    SceneManager::clearRegistry();
    menuBuilds = 0;
    if (menuExists) SceneManager::registerScene("Main Menu", [](Scene&) { ++menuBuilds; });
    load();
    // Lets the opening fade finish, so that the closing one starts from 0 and takes its full
    // length.
    world.advance(5.2f);
    ASSERT_FALSE(overlay->enabled());

    // A completed planet switches the fade on this way.
    overlay->setEnabled(true);
    overlay->startFadeIn();
    // The opacity rises by 0.08 a second: 12.4 seconds give 0.992, and 1 is reached at 12.5.
    // Colour and alpha rise together, so the image goes from clear to opaque white.
    world.advance(12.4f);
    EXPECT_NEAR(overlay->opacity(), 0.992f, 1e-3f);
    expectColor(image->color,
                Color(overlay->opacity(), overlay->opacity(), overlay->opacity(), overlay->opacity()));
    EXPECT_FALSE(overlay->loaded());
    EXPECT_EQ(world.scene().name(), "Test");

    if (menuExists) {
        world.advance(0.2f);
        EXPECT_EQ(world.scene().name(), "Main Menu");
        world.advance(1);
        EXPECT_EQ(menuBuilds, 1);
    } else {
        // Without a menu to go to, the scene stays and the fade goes on: still a single request.
        world.advance(2);
        EXPECT_TRUE(overlay->loaded());
        EXPECT_EQ(world.scene().name(), "Test");
        // The failed request logs one error. Two seconds of frames have run by now, so asking
        // again on each frame would have logged many more.
        EXPECT_EQ(world.countLevel(LogLevel::Error), 1);
    }
}

TEST_F(FadeImageTest, AClosingFadeAskedForDuringTheOpeningOneWinsAndTheMenuLoads) {
    SceneManager::clearRegistry();
    SceneManager::registerScene("Main Menu", [](Scene&) {});
    load();
    world.advance(1); // the opening black is at 0.8
    overlay->setEnabled(true);
    overlay->startFadeIn();
    world.frames(1);
    EXPECT_FALSE(overlay->fadeOut());
    EXPECT_GT(overlay->opacity(), 0.8f) << "brightening from where the opening fade was";
    world.advance(2.6f);
    EXPECT_EQ(world.scene().name(), "Main Menu");
}

INSTANTIATE_TEST_SUITE_P(Menu, ClosingFadeTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& caseInfo) {
                             return std::string(caseInfo.param ? "Registered" : "Missing");
                         });

// --- life bar and overlay ------------------------------------------------------------------

struct Bar {
    float health;
    float fill;
    float alpha;
};

class LifeBarTest : public ShipFeedbackTest, public ::testing::WithParamInterface<Bar> {};

// The fill is health divided by 100, and the overlay's alpha is 0.3 times the part that is
// missing: health 40 gives 0.4 and 0.3 times 0.6, or 0.18. Neither is clamped, so 100.05 gives a
// fill slightly over 1 and a slightly negative alpha.
TEST_P(LifeBarTest, TheBarShowsHealthAndTheRedOverlayThickensAsItDrops) {
    const Bar b = GetParam();
    rig.ship->setHealth(b.health);
    // Called directly, because no frame runs between setting the health and checking the images.
    rig.ship->updateLifeBarPulseAndOverlay();
    EXPECT_NEAR(rig.ship->healthPercent(), b.fill, 1e-6f);
    EXPECT_NEAR(rig.lifeBar->fillAmount, b.fill, 1e-6f);
    expectColor(rig.lifeOverlay->color, Color(1, 0, 0, b.alpha), 1e-6f);
    // Checks the sign on its own, since the tolerance above would accept a tiny negative alpha at
    // exactly full health.
    EXPECT_EQ(rig.lifeOverlay->color.a < 0, b.alpha < 0);
}

INSTANTIATE_TEST_SUITE_P(Health, LifeBarTest,
                         ::testing::Values(Bar{100, 1, 0}, Bar{40, 0.4f, 0.18f}, Bar{0, 0, 0.3f},
                                           Bar{100.05f, 1.0005f, -0.00015f}));

} // namespace
} // namespace ob::game
