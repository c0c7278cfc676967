// Enemy behaviour: the approach, waking at the line, turning, the weapon's spin-up and shots,
// the difficulty levels, the start orientation, the health bar and pausing.
#include "EnemyScene.h"
#include "art/EnemyArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemyShield.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Formation.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ob::game {
namespace {

using Kind = Enemy::EnemyType;

// One physics step per frame: what the steps do shows frame by frame.
constexpr int kStepFps = 50;

// The depth that comes back in z is dropped, since the bar is placed in the plane of the screen.
Vector3 screenPointOf(const Camera& camera, const Vector3& world) {
    Vector3 p = camera.worldToScreenPoint(world);
    p.z = 0;
    return p;
}

// Compares each component by itself, so a failure names the axis that is off.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class EnemyBehaviourTest : public ::testing::Test {
protected:
    // Puts the ship on the enemies' right, where a fresh enemy's start orientation already aims.
    void shipOnTheRight(EnemyScene& scene) {
        // Has to come before the enemy is spawned in tests of the first shot: with the ship
        // already in line, the time of the first hit is the time of the first shot.
        scene.ship->transform().setPosition({0, EnemyScene::kRowHeight, 0});
        world.frames(1, kStepFps); // a step, so that rays see it there
    }

    test::GameWorld world;
};

TEST_F(EnemyBehaviourTest, SpeedRampsToItsTopInHalfASecondThenHoldsWithHeightKeptAndZPinned) {
    EnemyScene scene(world);
    // Spawned off the plane at z = 5 so that pinning it to z = 0 shows.
    Enemy& enemy = scene.spawn(Kind::generic, {30, EnemyScene::kRowHeight, 5});
    enemy.tuning.maxSpeed = 6;
    ASSERT_FLOAT_EQ(enemy.speed(), 4);

    world.frames(1, kStepFps);
    EXPECT_NEAR(enemy.transform().position().z, 0, 1e-5f) << "held in the plane from the first step";
    // With the step above these make 25 steps, or 0.5 s: 4 + 4 x 0.5 = 6. The mean speed over them
    // is 5.04, and 5.04 x 0.5 gives the 2.52 units travelled.
    world.frames(24, kStepFps);
    EXPECT_NEAR(enemy.speed(), 6, 1e-4) << "4 units/s^2 for 0.5 s";
    // Speeds 4.08, 4.16 ... 6.00 over 25 steps of 0.02 s.
    EXPECT_NEAR(enemy.transform().position().x, 30 - 2.52f, 0.01f);

    // Rounding in the 25 additions may leave the speed a hair below 6, in which case this step
    // adds one more 4 x 0.02 = 0.08. The speed reached here is therefore taken as the top, and the
    // loop demands that it never changes again.
    world.frames(1, kStepFps);
    const float top = enemy.speed();
    EXPECT_GE(top, 6 - 1e-4);
    EXPECT_LE(top, 6 + 4 * 0.02f + 1e-4) << "at most one step's increment above the top";
    for (int i = 0; i < 50; ++i) {
        const float x = enemy.transform().position().x;
        world.frames(1, kStepFps);
        EXPECT_EQ(enemy.speed(), top);
        EXPECT_NEAR(enemy.transform().position().x, x - top * 0.02f, 1e-3);
        EXPECT_FLOAT_EQ(enemy.transform().position().y, EnemyScene::kRowHeight);
        EXPECT_NEAR(enemy.transform().position().z, 0, 1e-5f);
    }
}

TEST_F(EnemyBehaviourTest, AtTheLineItNeitherAdvancesNorWakesAndJustPastItWakesOnce) {
    EnemyScene::Options options;
    // The weapon starts locked so that the unlocking done by the first wake can be seen below.
    options.weaponUnlocked = false;
    EnemyScene scene(world, options);
    // Exactly on the line. Advancing needs an x above -15 and waking one below it, so here the
    // enemy does neither, however long it waits.
    Enemy& enemy = scene.spawn(Kind::generic, {-15, EnemyScene::kRowHeight, 0});
    world.frames(20, kStepFps);
    EXPECT_EQ(enemy.transform().position().x, -15);
    EXPECT_FALSE(enemy.isAwake());
    EXPECT_TRUE(enemy.hasShield());
    EXPECT_EQ(enemy.wiring.propulsorLeft->localPosition(), enemy.wiring.sleepLeft->localPosition())
        << "drawn in while asleep";
    EXPECT_EQ(enemy.wiring.weapon->localPosition(), enemy.wiring.sleepWeapon->localPosition());
    EXPECT_EQ(scene.spawned(poolTags::AwakeEnemy), 0);
    EXPECT_EQ(load(keys::firstEnemyAwake), 0);

    const Vector3 past{-15.01f, EnemyScene::kRowHeight, 0};
    // It would not cross the line by itself, so it is placed 0.01 past it.
    enemy.transform().setPosition(past);
    world.frames(1, kStepFps);
    EXPECT_TRUE(enemy.isAwake());
    ASSERT_EQ(scene.spawned(poolTags::AwakeEnemy), 1);
    expectNear(scene.spawnLog().back().position, past, 1e-3f, "the wake-up effect is where the enemy is");
    // The saved flag was 0 while the enemy slept. It marks the first wake, the one that slows the
    // game.
    EXPECT_EQ(load(keys::firstEnemyAwake), 1);
    EXPECT_EQ(scene.ship->canEnableWeapon(), PlayerController::WeaponUnlock::unlocked)
        << "the ship was told to show its gun";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f) << "the first wake ever slows the game down";
    EXPECT_FALSE(enemy.hasShield());
    const art::EnemyMounts mounts = art::EnemyArt::mounts();
    EXPECT_EQ(enemy.wiring.propulsorLeft->localPosition(), mounts.propulsorLeftAwake) << "parts extended";
    EXPECT_EQ(enemy.wiring.propulsorRight->localPosition(), mounts.propulsorRightAwake);
    EXPECT_EQ(enemy.wiring.weapon->localPosition(), mounts.weaponAwake);
    // The shield's part of the bar goes with the shield, while the bar object itself stays active.
    EXPECT_FALSE(enemy.shieldSlider()->gameObject().activeSelf());
    EXPECT_TRUE(enemy.healthBarSliderClone()->activeSelf()) << "the health part of the bar stays";

    world.frames(30, kStepFps);
    EXPECT_EQ(scene.spawned(poolTags::AwakeEnemy), 1) << "it wakes once";
    EXPECT_NEAR(enemy.transform().position().x, past.x, 1e-4) << "past the line it stops advancing";
}

// The first shot is due when the spin reaches 600, so the time is 600 divided by the acceleration:
// 600 / 100 = 6 s and 600 / 250 = 2.4 s.
struct SpinUpCase {
    int difficulty;
    float acceleration;
    float firstShotSeconds;
};

class FirstShotTest : public EnemyBehaviourTest, public ::testing::WithParamInterface<SpinUpCase> {};

TEST_P(FirstShotTest, ComesWhenTheWeaponHasSpunUpTo600) {
    EnemyScene::Options options;
    options.difficulty = GetParam().difficulty;
    EnemyScene scene(world, options);
    shipOnTheRight(scene);
    Enemy& enemy = scene.spawn(Kind::generic, {-20, EnemyScene::kRowHeight, 0});
    // Overrides the value the copy drew at random for its difficulty, 200 to 250 on the highest
    // level, so that the expected time is exact.
    enemy.tuning.weaponSpinAcceleration = GetParam().acceleration;
    // At x = -20 the enemy is past the line from the start and wakes in its first frame, which is
    // where the timing begins.
    world.frames(1);
    ASSERT_TRUE(enemy.isAwake());
    const float woke = Time::time();
    float firstHit = -1, spunUp = -1;
    // Up to 480 frames, 8 s at 60 fps, which leaves room beyond the slower case's 6 s. The loop
    // ends at the first hit, so the health check at the end sees a single shot.
    for (int i = 0; i < 60 * 8 && firstHit < 0; ++i) {
        world.frames(1);
        if (scene.ship->currentHealth() < PlayerController::maxHealth) firstHit = Time::time();
        // Taken in the same pass as the hit: a shot fired in the frame that completes the spin-up
        // would give both the same time and fail the strict comparison below.
        if (spunUp < 0 && enemy.weaponSpinSpeed() >= 600) spunUp = Time::time();
    }
    ASSERT_GT(firstHit, 0) << "no shot in 8 s";
    EXPECT_NEAR(firstHit - woke, GetParam().firstShotSeconds, 0.05f);
    EXPECT_GT(firstHit, spunUp) << "the frame that completes the spin-up does not fire yet";
    EXPECT_GE(enemy.weaponSpinSpeed(), 600);
    // The spin may overshoot by at most one frame's increment: with an acceleration of 100 that is
    // 100 / 60, so up to about 601.7.
    EXPECT_LE(enemy.weaponSpinSpeed(), 600 + GetParam().acceleration / 60 + 1e-3f)
        << "spin not capped, not further raised";
    EXPECT_FLOAT_EQ(scene.ship->currentHealth(), PlayerController::maxHealth - enemy.tuning.damage);
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstShotTest,
                         ::testing::Values(SpinUpCase{0, 100, 6.f}, SpinUpCase{2, 250, 2.4f}),
                         [](const auto& c) { return c.param.difficulty == 0 ? "Easy" : "Legendary"; });

// The two ways to have a weapon that needs no spin-up: a runner, and an enemy whose shield was
// shot away.
enum class ReadyWeapon { Runner, BrokenShield };

class ReadyWeaponTest : public EnemyBehaviourTest, public ::testing::WithParamInterface<ReadyWeapon> {};

TEST_P(ReadyWeaponTest, FiresAsSoonAsAwakeThenEveryOneOverFireRate) {
    EnemyScene scene(world);
    shipOnTheRight(scene);
    Enemy* enemy = nullptr;
    if (GetParam() == ReadyWeapon::Runner) {
        enemy = &scene.spawn(Kind::runner, {-20, EnemyScene::kRowHeight, 0});
    } else {
        enemy = &scene.spawn(Kind::generic, {-20, EnemyScene::kRowHeight, 0});
        // One unit of energy is left, so the hit of 10 breaks the shield. The enemy is awake as
        // soon as takeDamage() returns, before a frame has run.
        enemy->shield()->setEnergy(1);
        enemy->takeDamage(10, DamageSource::Gun);
        ASSERT_TRUE(enemy->isAwake());
    }
    // A period of 1 / 4 = 0.25 s between shots, set before the first frame so that it already
    // governs the second shot.
    enemy->tuning.fireRate = 4;

    // The aim point sits off the enemy's axis, so it moves as the enemy rolls upright: note it
    // in the step that fires.
    Vector3 aimAtShot{0, 0, 0};
    // The shot may fall in either of the two steps, so the muzzle count is compared around each
    // one and the aim point is read right after the step that raised it.
    for (int i = 0; i < 2; ++i) {
        const int before = scene.spawned(poolTags::EnemyMuzzle);
        world.frames(1, kStepFps);
        if (scene.spawned(poolTags::EnemyMuzzle) > before) aimAtShot = enemy->wiring.aim->position();
    }
    EXPECT_FLOAT_EQ(scene.ship->currentHealth(), PlayerController::maxHealth - enemy->tuning.damage)
        << "fired at once";
    ASSERT_EQ(scene.spawned(poolTags::EnemyMuzzle), 1);
    ASSERT_EQ(scene.spawned(poolTags::EnemyHit), 1);
    // Muzzle first, at the aim point; then the hit, on the ship.
    const auto& log = scene.spawnLog();
    const auto muzzle =
        std::find_if(log.begin(), log.end(), [](const auto& s) { return s.tag == poolTags::EnemyMuzzle; });
    // The count of one muzzle above means the search has found an entry; this makes sure another
    // follows before it is read.
    ASSERT_NE(muzzle + 1, log.end());
    EXPECT_EQ((muzzle + 1)->tag, poolTags::EnemyHit);
    expectNear(muzzle->position, aimAtShot, 1e-3f, "muzzle at the aim point");
    expectNear((muzzle + 1)->position, scene.ship->transform().position(), 1e-3f, "hit on the ship");

    // The weapon spins about its own z axis at 600 degrees per second.
    const Quaternion spin = enemy->wiring.weapon->localRotation();
    world.frames(1, kStepFps);
    const Quaternion turn = glm::inverse(spin) * enemy->wiring.weapon->localRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 600 * 0.02f, 0.01f);
    expectNear(glm::axis(turn), {0, 0, 1}, 1e-3f, "about its own z axis");

    world.frames(10, kStepFps); // 0.22 s: the next shot is due at 0.25 s
    EXPECT_EQ(scene.spawned(poolTags::EnemyHit), 1);
    // Two more steps bring the time since the shot to at least 0.26 s, just past the period.
    world.frames(2, kStepFps);
    EXPECT_EQ(scene.spawned(poolTags::EnemyHit), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadyWeaponTest,
                         ::testing::Values(ReadyWeapon::Runner, ReadyWeapon::BrokenShield),
                         [](const auto& c) {
                             return c.param == ReadyWeapon::Runner ? "Runner" : "BrokenShield";
                         });

TEST_F(EnemyBehaviourTest, AShotThatMissesIsSpentAndTheNextTryWaitsAFullPeriod) {
    EnemyScene scene(world);
    // High above the runner's line of fire at first; it turns towards the ship as it fires.
    scene.ship->transform().setPosition({0, EnemyScene::kRowHeight + 40, 0});
    world.frames(1, kStepFps);
    Enemy& enemy = scene.spawn(Kind::runner, {-20, EnemyScene::kRowHeight, 0});
    // One try per second, so the time of a try can be read back as nextFire() - 1.
    enemy.tuning.fireRate = 1;
    world.frames(2, kStepFps);
    const float tried = enemy.nextFire() - 1;
    ASSERT_GT(tried, 0) << "the first shot was taken";
    EXPECT_FLOAT_EQ(scene.ship->currentHealth(), PlayerController::maxHealth);
    // A miss leaves no effects at all, not even at the muzzle.
    EXPECT_EQ(scene.spawned(poolTags::EnemyMuzzle) + scene.spawned(poolTags::EnemyHit), 0);

    // Aimed at the ship long before the next try, yet it waits.
    float hit = -1;
    // 100 steps are 2 s, twice the period, so a ship still unhurt after the loop means that the
    // second try failed too.
    for (int i = 0; i < 100 && hit < 0; ++i) {
        world.frames(1, kStepFps);
        if (scene.ship->currentHealth() < PlayerController::maxHealth) hit = Time::time();
    }
    ASSERT_GT(hit, 0);
    // The tolerance covers the one step of 0.02 s by which a try can come later than its due time.
    EXPECT_NEAR(hit - tried, 1, 0.03f);
}

TEST_F(EnemyBehaviourTest, ARayThatFirstMeetsAnotherEnemyDoesNothing) {
    EnemyScene scene(world);
    shipOnTheRight(scene);
    // Apart by more than an enemy's width, so neither pushes the other out of the line of fire.
    Enemy& shooter = scene.spawn(Kind::runner, {-22, EnemyScene::kRowHeight, 0});
    // On the same row between the shooter and the ship at x = 0, so the shooter's ray reaches this
    // enemy first.
    Enemy& inTheWay = scene.spawn(Kind::generic, {-16.5f, EnemyScene::kRowHeight, 0});
    shooter.tuning.fireRate = 3;
    world.frames(2 * kStepFps, kStepFps);
    // At three tries a second, a single try soon after the start would leave nextFire() near 0.4;
    // a value above 1.5 after 2 s takes repeated tries.
    EXPECT_GT(shooter.nextFire(), 1.5f) << "it kept trying";
    EXPECT_FLOAT_EQ(scene.ship->currentHealth(), PlayerController::maxHealth);
    EXPECT_FLOAT_EQ(inTheWay.currentHealth(), inTheWay.tuning.maxHealth);
    EXPECT_EQ(scene.spawned(poolTags::EnemyMuzzle) + scene.spawned(poolTags::EnemyHit), 0);
}

// What a difficulty level must give: a fixed modifier, the ranges each copy draws its fire rate
// and spin-up from, and the factor on the wave delays.
struct LevelCase {
    int difficulty;
    float modifier;
    float fireLow, fireHigh;
    float spinLow, spinHigh;
    float delayMultiplier;
};

class DifficultyTest : public EnemyBehaviourTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(DifficultyTest, SetsEachCopysModifierFireRateAndSpinUpAndTheWaveDelays) {
    const LevelCase& level = GetParam();
    EnemyScene::Options options;
    options.difficulty = level.difficulty;
    // Enough copies for the random draws to spread over their range, as the checks on the spread
    // below require.
    options.enemyPool = 24;
    EnemyScene scene(world, options);
    const PoolQueue& copies = scene.pooler->poolsByTag().at(std::string(poolTags::Enemy));
    // Each minimum starts far above and each maximum far below the real values, so the first copy
    // replaces them.
    float fireMin = 1e9f, fireMax = -1e9f, spinMin = 1e9f, spinMax = -1e9f;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Enemy& enemy = *copies.at(i)->getComponent<Enemy>();
        EXPECT_FLOAT_EQ(enemy.tuning.difficultyModifier, level.modifier);
        fireMin = std::min(fireMin, enemy.tuning.fireRate);
        fireMax = std::max(fireMax, enemy.tuning.fireRate);
        spinMin = std::min(spinMin, enemy.tuning.weaponSpinAcceleration);
        spinMax = std::max(spinMax, enemy.tuning.weaponSpinAcceleration);
    }
    EXPECT_GE(fireMin, level.fireLow);
    EXPECT_LE(fireMax, level.fireHigh);
    EXPECT_GE(spinMin, level.spinLow);
    EXPECT_LE(spinMax, level.spinHigh);
    // Drawn per copy, over the whole range.
    EXPECT_GE(fireMax - fireMin, 0.6f * (level.fireHigh - level.fireLow));
    // On the easiest level the range is 100 to 150, so the draws must span at least 30. For the
    // unknown levels both ends are equal and the required spread is 0, which identical copies
    // satisfy.
    EXPECT_GE(spinMax - spinMin, 0.6f * (level.spinHigh - level.spinLow));
    EXPECT_FLOAT_EQ(scene.spawner->delayMultiplier(), level.delayMultiplier);
    // An unknown number such as 5 is kept as it is and not turned into a known level.
    EXPECT_EQ(static_cast<int>(scene.spawner->selectedDifficulty()), level.difficulty);
}

INSTANTIATE_TEST_SUITE_P(Levels, DifficultyTest,
                         ::testing::Values(LevelCase{0, 0.5f, 0.5f, 1.5f, 100, 150, 1.5f},
                                           LevelCase{1, 0.8f, 1.5f, 2, 150, 200, 1.2f},
                                           LevelCase{2, 1.2f, 2, 3, 200, 250, 1.0f},
                                           // Unknown levels keep the defaults; the waves wait as on Easy.
                                           LevelCase{5, 0.5f, 1, 1, 100, 100, 1.5f},
                                           LevelCase{7, 0.5f, 1, 1, 100, 100, 1.5f}),
                         [](const auto& c) { return "Dificulty" + std::to_string(c.param.difficulty); });

TEST_F(EnemyBehaviourTest, EnemiesTakenTogetherStartInOneOrientationAndKeepItAsleep) {
    EnemyScene::Options options;
    options.formations = {2};
    EnemyScene scene(world, options);
    Formation& formation = *scene.spawner->formations().front();
    // The spawn points are turned in two different ways, so an enemy that took over its point's
    // rotation would fail the check.
    formation.spawnPoints()[0]->setRotation(math::euler(0, 30, 0));
    formation.spawnPoints()[1]->setRotation(math::euler(20, -70, 10));
    scene.spawner->spawn();
    ASSERT_EQ(scene.spawner->enemiesInScene().size(), 2u);
    // This is a turn of 120 degrees about the diagonal (1, 1, 1), which carries x to y, y to z and
    // z to x. A forward of +z therefore ends up as +x, as checked below.
    const Quaternion start = math::quaternion(0.5f, 0.5f, 0.5f, 0.5f);
    world.frames(20, kStepFps);
    for (std::size_t i = 0; i < 2; ++i) {
        const Transform& enemy = scene.spawner->enemiesInScene()[i]->transform();
        EXPECT_LT(math::angle(enemy.rotation(), start), 0.01f) << "enemy " << i;
        expectNear(enemy.forward(), {1, 0, 0}, 1e-4f, "looks along +x");
        EXPECT_NEAR(enemy.position().y, formation.spawnPoints()[i]->position().y, 1e-3f)
            << "at its spawn point's height";
    }
}

TEST_F(EnemyBehaviourTest, TheHealthBarFollows90PixelsAboveTheEnemysScreenPoint) {
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(Kind::generic, {10, EnemyScene::kRowHeight + 4, 0});
    // The bar is a child of the canvas and not of the enemy, so it has to be placed anew as the
    // enemy moves.
    EXPECT_EQ(enemy.healthBarSliderClone()->transform().parent(), scene.canvas);
    // Three looks, ten frames apart, while the enemy approaches, so a bar that was placed just
    // once would fall behind.
    for (int i = 0; i < 3; ++i) {
        world.frames(10);
        const Vector3 expected =
            screenPointOf(*scene.camera, enemy.transform().position()) + Vector3(0, 90, 0);
        expectNear(enemy.healthBarSliderClone()->transform().position(), expected, 0.01f,
                   "bar above the enemy");
    }
}

TEST_F(EnemyBehaviourTest, PauseHidesTheBarWhereItWasStopsTheEnemyAndResumeShowsItThere) {
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(Kind::generic, {10, EnemyScene::kRowHeight, 0});
    world.frames(10, kStepFps);
    // Both positions are copied before the pause: the bar must come back at the first, and the
    // enemy must not leave the second.
    const Vector3 bar = enemy.healthBarSliderClone()->transform().position();
    const Vector3 at = enemy.transform().position();

    enemy.pauseEnemy(true);
    EXPECT_FALSE(enemy.healthBarSliderClone()->activeSelf());
    // 0.6 s, in which an enemy at its starting speed of 4 would cover at least 2.4 units.
    world.frames(30, kStepFps);
    EXPECT_NEAR(enemy.transform().position().x, at.x, 1e-3f) << "no approach while paused";
    // Carried past the line while paused, it does not think: no waking, no bar placement.
    const Vector3 past{-16, EnemyScene::kRowHeight, 0};
    // Beyond the line at -15, where an enemy that is not paused wakes in the next frame.
    enemy.transform().setPosition(past);
    world.frames(5, kStepFps);
    EXPECT_FALSE(enemy.isAwake());
    enemy.pauseEnemy(false);
    EXPECT_TRUE(enemy.healthBarSliderClone()->activeSelf());
    // Compared before another frame runs: resuming only shows the bar, though the enemy has been
    // moved meanwhile, and the next frame puts it above the enemy again.
    EXPECT_EQ(enemy.healthBarSliderClone()->transform().position(), bar) << "shown where it was";

    world.frames(1, kStepFps);
    EXPECT_TRUE(enemy.isAwake());
    expectNear(enemy.healthBarSliderClone()->transform().position(),
               screenPointOf(*scene.camera, past) + Vector3(0, 90, 0), 0.01f, "follows again");
}

} // namespace
} // namespace ob::game
