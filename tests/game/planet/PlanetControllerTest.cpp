// The planet's restoration: its key root, what one point writes and in which order, which dormant
// object grows, the replay of saved points, the first growth ever, completion, occlusion, the
// settings view and a stopped clock.
#include "game/planet/PlanetController.h"

#include "PlanetScene.h"
#include "RecordingPreferenceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemySpawner.h"
#include "game/planet/Nature.h"
#include "game/player/AnimateCamera.h"
#include "game/player/PlayerController.h"
#include "platform/prefs/Preferences.h"
#include "support/GameWorld.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::game {
namespace {

using Write = test::RecordingPreferenceStore::Write;

// Planets whose nature objects do not matter: spread out, none at the same distance from the ship.
std::vector<Vector3> row(int count) {
    // Coordinates run 10, 13, 16 and so on along x. With the ship at the origin, the nearest
    // object is therefore also the first in the list, and growth by distance and replay by list
    // order pick the same sequence.
    std::vector<Vector3> spots;
    for (int i = 0; i < count; ++i)
        spots.push_back({10.f + 3.f * static_cast<float>(i), 0, 0});
    return spots;
}

// An object without a Nature component counts as not growing, so a null component gives false
// rather than a crash.
bool isGrowing(const GameObject& object) {
    const Nature* nature = object.getComponent<Nature>();
    return nature && nature->growing();
}

class PlanetControllerTest : public ::testing::Test {
protected:
    // The body runs after both members are constructed, so the recording store is in place once
    // the world exists and before a scene is loaded. A planet reads its saved count during the
    // load, so installing the store later would miss that read.
    PlanetControllerTest() { Preferences::setStore(&store); }

    // The scene is returned as a temporary and built directly in the caller's variable. That
    // matters because PlanetScene cannot be copied: its build function writes through a pointer to
    // the object itself.
    PlanetScene load(PlanetSceneSetup setup) { return PlanetScene(world, std::move(setup)); }

    // Looks at root objects and not at their children, which is enough for the completion object
    // the tests count. Each comparison adds 0 or 1.
    int copiesNamed(const std::string& name) {
        int count = 0;
        for (const Transform* root : world.scene().roots())
            count += root->gameObject().name() == name;
        return count;
    }

    // Declared before the world, so the store outlives every write of the scene.
    test::RecordingPreferenceStore store;
    test::GameWorld world;
};

// The marker is cut out wherever it stands, also twice at the end or in the middle:
// "plan(Clone)etlava" gives "planetlava". No frame runs after the load, so the saved count of 2
// must already have been read under the cleaned name, and the replay has not yet used any of it
// up.
TEST_F(PlanetControllerTest, PlanetTagIsTheNameWithEveryCloneRemoved) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"planetgreen(Clone)", "planetgreen"},
        {"planetice(Clone)(Clone)", "planetice"},
        {"plan(Clone)etlava", "planetlava"},
        {"planetmoon", "planetmoon"},
    };
    for (const auto& [name, tag] : cases) {
        SCOPED_TRACE(name);
        store.setInt(tag, 2);
        PlanetScene scene = load({.planetName = name, .nature = row(4)});
        EXPECT_EQ(scene.planet->planetTag(), tag);
        EXPECT_EQ(scene.planet->absoluteProgress(), 2) << "the progress key is the tag";
        EXPECT_EQ(scene.planet->savedAbsoluteProgress(), 2);
    }
}

TEST_F(PlanetControllerTest, APointWritesTheLaserCheckThenTheTotalThenTheFraction) {
    PlanetScene scene = load({.nature = row(20)});
    world.frames(1);
    // The first point also spends the one-time "firstTime" write. Taking the writes after it
    // leaves the second point with just the three checked below.
    scene.planet->addToProgress(1);
    store.takeWrites();
    scene.planet->addToProgress(1);
    // The expected fraction is divided in single precision and then widened, as the store records
    // it. The double 0.1 would not compare equal.
    EXPECT_EQ(store.takeWrites(),
              (std::vector<Write>{{"unlockLaser", 1, {}},
                                  {"planettest", 2, {}},
                                  {"planettestpercent", static_cast<double>(2.f / 20.f), {}}}));
}

TEST_F(PlanetControllerTest, TheLaserUnlocksAtTheSecondKillOfTwentyNotTheFirst) {
    PlanetScene scene = load({.nature = row(20)});
    world.frames(1);
    scene.planet->addToProgress(1);
    // 1/20 times 100 is exactly 5 in single precision, and 5 is not above 5.
    EXPECT_EQ(store.countWrites("unlockLaser"), 0);
    EXPECT_EQ(scene.ship->canEnableLaser(), PlayerController::WeaponUnlock::Locked);
    // The second point brings 2/20 times 100, which is 10 and so above 5. The key is written and
    // the ship changes its answer within the same call, without a frame in between.
    scene.planet->addToProgress(1);
    EXPECT_EQ(store.getInt("unlockLaser", 0), 1);
    EXPECT_EQ(scene.ship->canEnableLaser(), PlayerController::WeaponUnlock::unlocked)
        << "the ship is told to show its laser";
}

// The distances are 30, 10 and 20, so the growth order is 1, 2, 0. An object leaves the dormant
// list when it grows, which is why natureObjects() is empty after three points although all three
// objects are still in the scene.
TEST_F(PlanetControllerTest, EachPointGrowsTheNearestDormantObject) {
    // Ship at the planet's centre: far, near, middle.
    PlanetScene scene = load({.nature = {{0, 0, 30}, {0, 10, 0}, {20, 0, 0}}});
    world.frames(1);
    for (int i = 0; i < 3; ++i)
        scene.planet->addToProgress(1);
    EXPECT_EQ(scene.grownOrder(), (std::vector<int>{1, 2, 0}));
    for (GameObject* object : scene.nature) {
        EXPECT_TRUE(object->activeSelf());
        EXPECT_TRUE(isGrowing(*object));
    }
    EXPECT_TRUE(scene.planet->natureObjects().empty());
}

// All three objects are 5 away. A later object has to be strictly nearer to replace the one
// already found, so the points take indices 0 and 1.
TEST_F(PlanetControllerTest, ATieInDistanceKeepsTheEarlierObject) {
    PlanetScene scene = load({.nature = {{5, 0, 0}, {0, 5, 0}, {0, 0, 5}}});
    world.frames(1);
    scene.planet->addToProgress(1);
    scene.planet->addToProgress(1);
    EXPECT_EQ(scene.grownOrder(), (std::vector<int>{0, 1}));
}

// The search for the nearest object has an exclusive limit of 9999: at 9998.5 the object grows, at
// exactly 9999 it stays dormant. The point still counts and is saved, but the planet is not
// completed, because completion needs an empty dormant list and not just a point that grew
// nothing.
TEST_F(PlanetControllerTest, AnObject9999OrMoreAwayIsNeverChosen) {
    const std::vector<std::pair<float, bool>> cases = {{9998.5f, true}, {9999, false}, {12000, false}};
    for (const auto& [distance, chosen] : cases) {
        SCOPED_TRACE(distance);
        PlanetScene scene = load({.nature = {{distance, 0, 0}}});
        world.frames(1);
        scene.planet->addToProgress(1);
        EXPECT_EQ(scene.nature[0]->activeSelf(), chosen);
        EXPECT_EQ(scene.planet->natureObjects().size(), chosen ? 0u : 1u);
        EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), 0) << "a dormant object left means no completion";
        EXPECT_EQ(store.getInt("planettest", 0), 1) << "the point is saved all the same";
        // Without this the next case would load the point saved here, and its own point would
        // bring the count to 2 instead of 1.
        store.clear();
    }
}

TEST_F(PlanetControllerTest, SavedPointsReplayInListOrderEveryFiftiethOfASecondWithoutSaving) {
    store.setInt("planettest", 3);
    // Drops the test's own write of the count, so the check for an empty list at the end sees what
    // the scene wrote and nothing else.
    store.takeWrites();
    // The ship sits beside the last object: the replay goes by list order, not by distance.
    PlanetScene scene = load({.nature = {{0, 40, 0}, {0, 30, 0}, {0, 20, 0}, {0, 10, 0}, {0, 1, 0}}});
    world.frames(1, 100);
    // Growth times are measured from the end of the first frame, which runs the start hooks. The
    // three objects are expected at 0.05, 0.10 and 0.15 seconds after it.
    const double start = Time::preciseTime();
    EXPECT_FLOAT_EQ(scene.planet->percentProgress(), 3.f / 5.f) << "the fraction is known before the replay";
    EXPECT_FLOAT_EQ(scene.progressBar->value(), 3.f / 5.f);
    EXPECT_EQ(scene.activeNatureCount(), 0);

    std::vector<double> grownAt;
    for (int frame = 0; frame < 40; ++frame) {
        world.frames(1, 100);
        // Adds one time for each object that grew in this frame. Two objects growing together
        // would get the same time and fail the spacing check below.
        while (grownAt.size() < scene.planet->activeNatureObjects().size())
            grownAt.push_back(Time::preciseTime() - start);
    }
    ASSERT_EQ(grownAt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(grownAt[i], 0.05 * static_cast<double>(i + 1), 0.001) << i;
    EXPECT_EQ(scene.grownOrder(), (std::vector<int>{0, 1, 2}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(isGrowing(*scene.nature[i])) << i;
    // The replay counts savedAbsoluteProgress down as objects grow, while absoluteProgress keeps
    // the full total that later points add to.
    EXPECT_EQ(scene.planet->savedAbsoluteProgress(), 0);
    EXPECT_EQ(scene.planet->absoluteProgress(), 3);
    EXPECT_EQ(scene.planet->runningRoutineCount("GrowSavedProgressSlowly"), 0);
    EXPECT_TRUE(store.takeWrites().empty()) << "a replay saves nothing";
    EXPECT_FALSE(scene.camera->lookAtFirstPlant()) << "a replay shows no first-growth view";
    EXPECT_EQ(scene.planet->firstTime(), PlanetController::FirstGrowth::NotYet);
}

// Four points for three objects is the highest count that is accepted unchanged. The replay uses
// three, finds nothing dormant and ends with 1 left over. The fraction is not capped at load, so
// it reads 4/3.
TEST_F(PlanetControllerTest, AReplayOfMorePointsThanObjectsEndsWhenNothingDormantIsLeft) {
    store.setInt("planettest", 4);
    PlanetScene scene = load({.nature = row(3)});
    world.advance(1);
    EXPECT_EQ(scene.grownOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(scene.planet->runningRoutineCount("GrowSavedProgressSlowly"), 0);
    EXPECT_EQ(scene.planet->savedAbsoluteProgress(), 1) << "the surplus is dropped from the replay";
    EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), 0) << "a replay never completes the planet";
    EXPECT_FLOAT_EQ(scene.planet->percentProgress(), 4.f / 3.f);
}

// Play saves at most one point past the last of the planet's objects; any other saved count is
// brought into 0..objects + 1 before it is replayed or added to.
TEST_F(PlanetControllerTest, ASavedCountPlayCannotReachIsClampedAtLoad) {
    struct Case {
        int saved;
        int loaded;
    };
    // With three objects the accepted range is 0 to 4. INT_MAX, 800 and 5 therefore load as 4,
    // both negative counts load as 0, and 2 passes unchanged.
    for (const Case c :
         {Case{INT_MAX, 4}, Case{800, 4}, Case{5, 4}, Case{-5, 0}, Case{INT_MIN, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.saved);
        store.setInt("planettest", c.saved);
        PlanetScene scene = load({.nature = row(3)});
        world.frames(1);
        EXPECT_EQ(scene.planet->absoluteProgress(), c.loaded);
        EXPECT_EQ(scene.planet->savedAbsoluteProgress(), c.loaded);
        EXPECT_GE(scene.planet->percentProgress(), 0.f);
        EXPECT_LE(scene.planet->percentProgress(), 4.f / 3.f);
        // This addition is where an unclamped INT_MAX would overflow. From the clamped 4 the saved
        // count becomes 5.
        scene.planet->addToProgress(1);
        EXPECT_EQ(store.getInt("planettest", 0), c.loaded + 1)
            << "the next point counts on from the clamped count";
    }
}

// The store carries the "firstTime" flag from one scene to the next, which stands for a second run
// of the game. In the first scene the first point turns the camera to the grown object and writes
// the flag. The second point grows another object but writes no flag. In the second scene the flag
// is already set, so its first point leaves the camera alone.
TEST_F(PlanetControllerTest, TheFirstGrowthEverTurnsTheCameraOnceAcrossRuns) {
    {
        PlanetScene scene = load({.nature = row(4)});
        world.frames(1);
        scene.planet->addToProgress(1);
        ASSERT_EQ(scene.grownOrder().size(), 1u);
        EXPECT_TRUE(scene.camera->lookAtFirstPlant());
        EXPECT_EQ(scene.camera->firstPlant(), &scene.nature[0]->transform());
        EXPECT_EQ(store.getInt("firstTime", 0), 1);
        scene.planet->addToProgress(1);
        EXPECT_EQ(store.countWrites("firstTime"), 1);
    }
    // The next run, with the same store.
    PlanetScene again = load({.nature = row(4)});
    world.frames(1);
    EXPECT_EQ(again.planet->firstTime(), PlanetController::FirstGrowth::Before);
    again.planet->addToProgress(1);
    EXPECT_FALSE(again.camera->lookAtFirstPlant());
    EXPECT_EQ(store.countWrites("firstTime"), 1);
}

// Two objects take points 1 and 2. Point 3 finds nothing dormant and completes the planet, and
// point 4 does all of it again: the waves stop, the enemies go, the music falls silent and one
// more completion object appears.
TEST_F(PlanetControllerTest, ThePointAfterTheLastGrowthCompletesThePlanetAndSoDoesEveryLaterOne) {
    PlanetScene scene = load({.nature = row(2)});
    world.frames(1);
    scene.planet->addToProgress(1);
    scene.planet->addToProgress(1);
    EXPECT_EQ(store.getFloat("planettestpercent", 0), 1.f) << "the last growth stores exactly 1";
    EXPECT_TRUE(scene.spawner->inGame());
    EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), 0);

    for (int point = 3; point <= 4; ++point) {
        SCOPED_TRACE(point);
        // The previous completion has stopped the waves and set the volume to 0. Both are put back
        // before each point, otherwise the checks on the second pass would hold without the point
        // doing anything.
        scene.spawner->startWaves();
        scene.musicVolume->setValueWithoutNotify(0.5f);
        store.takeWrites();
        scene.planet->addToProgress(1);

        std::vector<Write> planetWrites;
        // Keeps the planet's own keys and drops others, such as the laser flag, that the same
        // point may write.
        for (const Write& w : store.takeWrites())
            if (w.key.starts_with("planettest")) planetWrites.push_back(w);
        // For point 3 the writes are 3, 1.5 and 1; for point 4 they are 4, 2 and 1. The order
        // matters: the raw fraction goes first and the final 1 replaces it, so the stored fraction
        // never stays above 1 once the planet is complete.
        EXPECT_EQ(planetWrites,
                  (std::vector<Write>{{"planettest", static_cast<double>(point), {}},
                                      {"planettestpercent", static_cast<double>(point / 2.f), {}},
                                      {"planettestpercent", 1, {}}}));
        EXPECT_TRUE(scene.spawner->enemiesInScene().empty());
        for (GameObject* enemy : scene.enemies)
            EXPECT_FALSE(enemy->activeSelf()) << "enemies leave without reward";
        EXPECT_FALSE(scene.spawner->inGame()) << "the waves stop";
        EXPECT_EQ(scene.musicVolume->value(), 0) << "the music is silenced";
        EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), point - 2);
        GameObject* copy = world.scene().find("LevelComplete(Clone)");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform().position(), Vector3(0, 0, 0));
    }
}

// Without objects the fraction would be 1 divided by 0, which is infinite in floating point. The
// planet has to report and store exactly 1 instead, and it completes at once because its dormant
// list is empty from the start.
TEST_F(PlanetControllerTest, APlanetWithoutNatureIsCompleteAtItsFirstPointAndStoresAFiniteOne) {
    PlanetScene scene = load({.nature = {}});
    world.frames(1);
    scene.planet->addToProgress(1);
    EXPECT_EQ(scene.planet->percentProgress(), 1);
    EXPECT_EQ(store.getFloat("planettestpercent", 0), 1.f);
    EXPECT_FALSE(scene.spawner->inGame());
    EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), 1);
}

TEST_F(PlanetControllerTest, OcclusionEveryFiveSecondsHidesGrownObjectsBelowHeightFiftyUnlessTheViewIsOpen) {
    store.setInt("planettest", 3);
    // High, low, at the height limit, and one that stays dormant.
    PlanetScene scene = load({.nature = {{0, 100, 0}, {0, -100, 0}, {0, 50, 0}, {100, 0, 0}}});
    GameObject& high = *scene.nature[0];
    GameObject& low = *scene.nature[1];
    GameObject& edge = *scene.nature[2];
    // The three saved points are replayed within the first fraction of a second, so the objects
    // have long been grown when the first pass comes. The two steps, 4.9 and then 0.2 seconds, put
    // that pass between the checks.
    world.advance(4.9f, 50);
    ASSERT_EQ(scene.grownOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(low.activeSelf()) << "no pass before five seconds";
    world.advance(0.2f, 50);
    EXPECT_TRUE(high.activeSelf());
    EXPECT_FALSE(low.activeSelf());
    EXPECT_TRUE(edge.activeSelf()) << "only heights below 50 are hidden";
    EXPECT_FALSE(scene.nature[3]->activeSelf());

    scene.planet->planetViewChange(true);
    EXPECT_TRUE(low.activeSelf()) << "the open view shows every grown object at once";
    EXPECT_FALSE(scene.nature[3]->activeSelf()) << "dormant objects stay hidden";
    world.advance(5, 50);
    EXPECT_TRUE(low.activeSelf()) << "a pass while the view is open changes nothing";

    // Closing the view hides nothing by itself. The low object stays visible until the next pass,
    // which falls within the following five seconds.
    scene.planet->planetViewChange(false);
    EXPECT_TRUE(low.activeSelf());
    world.advance(5, 50);
    EXPECT_FALSE(low.activeSelf()) << "the next pass hides the far side again";
}

TEST_F(PlanetControllerTest, TheOpenViewStopsTheSpin) {
    PlanetScene scene = load({.nature = row(3), .spin = true});
    world.frames(1);
    const PlanetController& planet = *scene.planet;
    const Vector3 rates = planet.turningRates();
    // The rates are drawn between minus and plus tuning.speed. This requires enough turning to be
    // visible, since near-zero rates would make the angle checks below meaningless.
    ASSERT_GT(std::abs(rates.x) + std::abs(rates.y) + std::abs(rates.z), 0.1f);
    for (float rate : {rates.x, rates.y, rates.z}) {
        EXPECT_GE(rate, -planet.tuning.speed);
        EXPECT_LE(rate, planet.tuning.speed);
    }
    const Quaternion before = planet.transform().rotation();
    world.advance(1);
    const Quaternion turning = planet.transform().rotation();
    EXPECT_GT(math::angle(before, turning), 0.05f);

    scene.planet->planetViewChange(true);
    world.advance(1);
    // Exact equality, not a tolerance: while the view is open no rotation at all is applied.
    EXPECT_EQ(planet.transform().rotation(), turning);
    scene.planet->planetViewChange(false);
    world.advance(1);
    EXPECT_GT(math::angle(turning, planet.transform().rotation()), 0.05f);
}

TEST_F(PlanetControllerTest, AtTimeScaleZeroNothingMovesAndTheRoutinesWait) {
    store.setInt("planettest", 2);
    // Low, high, dormant.
    PlanetScene scene = load({.nature = {{0, -100, 0}, {0, 100, 0}, {100, 0, 0}}, .spin = true});
    GameObject& low = *scene.nature[0];
    // Game time stops before the first frame, so the start hooks run and the replay routine waits
    // on its first delay.
    Time::setTimeScale(0);
    world.advance(1);
    EXPECT_EQ(scene.activeNatureCount(), 0) << "the replay waits";

    Time::setTimeScale(1);
    world.advance(0.2f);
    ASSERT_EQ(scene.grownOrder(), (std::vector<int>{0, 1}));

    Time::setTimeScale(0);
    const Quaternion still = scene.planet->transform().rotation();
    const Vector3 size = low.transform().localScale();
    // Six seconds is longer than the five-second occlusion interval. If that routine counted real
    // time, the low object would be hidden here.
    world.advance(6);
    EXPECT_LT(math::angle(scene.planet->transform().rotation(), still), 1e-4f) << "the planet stands still";
    EXPECT_EQ(low.transform().localScale(), size) << "growth waits";
    EXPECT_TRUE(low.activeSelf()) << "the occlusion pass waits";

    Time::setTimeScale(1);
    // The routine had already counted 0.2 seconds of game time, so five more take it past its
    // interval.
    world.advance(5);
    EXPECT_FALSE(low.activeSelf()) << "and runs once game time has gone on";
}

} // namespace
} // namespace ob::game
