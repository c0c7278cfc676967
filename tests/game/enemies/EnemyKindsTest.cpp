// Enemy kinds: their values at spawn, what each kind makes of a hit, how shields break, rams and
// touches of the ship's shield, death with and without reward.
#include "EnemyScene.h"
#include "art/EnemyArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemyShield.h"
#include "game/enemies/EnemySpawner.h"
#include "game/player/PlayerController.h"
#include "game/player/Shield.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob::game {
namespace {

using Kind = Enemy::EnemyType;

// Frame rate for the tests that step the world in 50 fps frames. At this rate runUntil's limit of
// 2 * 50 = 100 frames comes to two seconds.
constexpr int kStepFps = 50;
// Factor the expected values carry when options.difficulty is 1. It scales health (30 * 0.8 = 24
// at score 0), shield energy (50 * 0.8 = 40) and the runner's top speed (15 * 0.8 = 12), but not
// damage or the other kinds' speeds.
constexpr float kHard = 0.8f;

// Used to build test names, which GoogleTest limits to letters, digits and underscores, so the
// strings must stay free of spaces and dashes. The switch has no default, and a value outside the
// enumerators falls out to the last return.
const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::teleporter:
        return "teleporter";
    case Kind::shielder:
        return "shielder";
    case Kind::exploder:
        return "exploder";
    case Kind::runner:
        return "runner";
    case Kind::generic:
        return "generic";
    }
    return "unknown";
}

// Reads the enemy's own material rather than startColor(), so it gives the tint as it stands after
// damage, which the drained-shield tests depend on.
Color shieldColor(const Enemy& enemy) {
    return enemy.shield()->materialInstance()->getColor(Material::mainColorId());
}

// GoogleTest builds a new fixture for each test, so no test sees another's world. The EnemyScene
// is a local of the test body and is therefore destroyed before the world it was built on.
class EnemyKindsTest : public ::testing::Test {
protected:
    test::GameWorld world;
};

// One row of expected spawn values. maxSpeed is the final figure, with the growth by score and,
// for the runner, the difficulty factor already multiplied in.
struct KindCase {
    Kind kind;
    float score;
    float maxSpeed;
    Color shield;
};

// EnemyKindsTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base. The other parameterised
// fixtures below follow the same pattern.
class KindTableTest : public EnemyKindsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTableTest, SpawnResetGivesTheKindsValuesAtThisProgress) {
    const KindCase& c = GetParam();
    EnemyScene::Options options;
    // This setting has to go with kHard, because the expectations below multiply by that factor.
    options.difficulty = 1;
    EnemyScene scene(world, options);
    // The score must be set before the spawn, since the enemy works out its values from it while
    // it is being reset.
    scene.spawner->setScorePercent(c.score);
    Enemy& enemy = scene.spawn(c.kind, {20, EnemyScene::kRowHeight, 0});

    EXPECT_NEAR(enemy.tuning.maxSpeed, c.maxSpeed, 1e-3f);
    EXPECT_EQ(shieldColor(enemy), c.shield);
    EXPECT_EQ(enemy.shield()->startColor(), c.shield);
    // At score 0 this is 30 * 1 * 0.8 = 24. At score 60 the growth is about 1.0618, which gives
    // about 25.48. The tolerance absorbs the difference between float and double powers.
    EXPECT_NEAR(enemy.tuning.maxHealth, 30 * std::pow(1.001f, c.score) * kHard, 1e-3f);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), enemy.tuning.maxHealth);
    // The shield grows faster than health: at score 60 the factor is about 1.233, so the 40 of
    // score 0 becomes about 49.33.
    EXPECT_NEAR(enemy.shield()->maxEnergy(), 50 * std::pow(1.0035f, c.score) * kHard, 1e-3f);
    EXPECT_FLOAT_EQ(enemy.shield()->energy(), enemy.shield()->maxEnergy());
    EXPECT_NEAR(enemy.tuning.damage, std::pow(1.001f, c.score), 1e-5f);
    // A runner's weapon spins from the moment it spawns. The other kinds start at 0 and reach the
    // same 600 when their shield is broken by a hit.
    EXPECT_FLOAT_EQ(enemy.weaponSpinSpeed(), c.kind == Kind::runner ? 600.f : 0.f);
}

// Score 0 makes every power 1 and so checks the base values alone, while score 60 checks the
// growth rate. For example, the teleporter goes from 5 to about 8.06 and the runner from 12 to
// about 16.19. Teleporter and shielder grow by 1.008 per point, the other three by 1.005.
std::vector<KindCase> kindCases() {
    const Color cyan{0, 1, 1, 1}, red{1, 0, 0, 1}, purple{75, 0, 130, 0},
        yellow{1, 235.f / 255, 4.f / 255, 1}, green{0, 1, 0, 1};
    std::vector<KindCase> cases;
    for (float s : {0.f, 60.f}) {
        cases.push_back({Kind::teleporter, s, 5 * std::pow(1.008f, s), cyan});
        cases.push_back({Kind::shielder, s, 7 * std::pow(1.008f, s), red});
        cases.push_back({Kind::exploder, s, 6 * std::pow(1.005f, s), purple});
        cases.push_back({Kind::runner, s, 15 * std::pow(1.005f, s) * kHard, yellow});
        cases.push_back({Kind::generic, s, 6 * std::pow(1.005f, s), green});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(KindsAtTwoProgressValues, KindTableTest, ::testing::ValuesIn(kindCases()),
                         [](const auto& c) {
                             // Gives names such as runnerAt60. The score is cut to a whole number,
                             // so two scores of one kind that differ only in their fraction would
                             // produce the same name, which GoogleTest rejects.
                             return std::string(kindName(c.param.kind)) + "At" +
                                    std::to_string(static_cast<int>(c.param.score));
                         });

// Dirties one copy in as many ways as possible (broken shield, awake, lost health, death), then
// spawns it again and separates what the spawn resets from what it carries over.
TEST_F(EnemyKindsTest, ARespawnedCopyStartsOverAsleepShieldedAndWhole) {
    EnemyScene::Options options;
    // With a single copy in the pool the second spawn has to reuse the first enemy, so leftovers
    // of its earlier life would show.
    options.enemyPool = 1;
    EnemyScene scene(world, options);
    Enemy& first = scene.spawn(Kind::generic, {20, EnemyScene::kRowHeight, 0});
    const float fireRate = first.tuning.fireRate;
    // The first hit leaves 1 point of energy and the second takes it to -3. The shield has to go
    // below zero to break, and breaking it wakes the enemy.
    first.takeDamage(first.shield()->energy() - 1, DamageSource::Laser);
    first.takeDamage(4, DamageSource::Laser);
    ASSERT_TRUE(first.isAwake());
    world.frames(30, kStepFps);
    first.takeDamage(10, DamageSource::Gun);
    // Makes sure that there is lost health to restore. Without it the full health bar after the
    // respawn would prove nothing.
    ASSERT_LT(first.healthBarSlider()->value(), 1);
    first.die();

    Enemy& again = scene.spawn(Kind::generic, {20, EnemyScene::kRowHeight, 0});
    ASSERT_EQ(&again, &first) << "the one copy of the pool";
    EXPECT_TRUE(again.isAlive());
    EXPECT_FALSE(again.isAwake());
    EXPECT_TRUE(again.hasShield());
    EXPECT_FLOAT_EQ(again.currentHealth(), again.tuning.maxHealth);
    EXPECT_FLOAT_EQ(again.healthBarSlider()->value(), 1);
    EXPECT_FLOAT_EQ(again.shieldSlider()->value(), 1);
    EXPECT_TRUE(again.shieldSlider()->gameObject().activeSelf());
    EXPECT_TRUE(again.healthBarSliderClone()->activeSelf());
    EXPECT_EQ(again.wiring.propulsorLeft->localPosition(), again.wiring.sleepLeft->localPosition());
    EXPECT_EQ(again.wiring.weapon->localPosition(), again.wiring.sleepWeapon->localPosition());
    EXPECT_LT(math::angle(again.transform().rotation(), math::quaternion(0.5f, 0.5f, 0.5f, 0.5f)), 0.01f);
    // Speed is not reset by the spawn. The 4 comes from die(), and an enemy removed with
    // dieNoReward() comes back with whatever speed it had.
    EXPECT_FLOAT_EQ(again.speed(), 4) << "Die left the approach speed at 4";
    EXPECT_FLOAT_EQ(again.weaponSpinSpeed(), 0) << "and the spin at 0";
    EXPECT_FLOAT_EQ(again.tuning.fireRate, fireRate) << "drawn once per copy";
}

// 9 is no enumerator of the kind. The spawn still works, but both the gun and the laser hit end in
// a log line, hence the count of 2, and neither shield nor health changes.
TEST_F(EnemyKindsTest, AnUnknownKindLogsAndIsNotHurt) {
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(static_cast<Kind>(9), {20, EnemyScene::kRowHeight, 0});
    const float health = enemy.currentHealth();
    const float energy = enemy.shield()->energy();
    enemy.takeDamage(10, DamageSource::Gun);
    enemy.takeDamage(4, DamageSource::Laser);
    EXPECT_EQ(world.countLog(LogLevel::Info, "No Enemy Type"), 2);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), health);
    EXPECT_FLOAT_EQ(enemy.shield()->energy(), energy);
    EXPECT_TRUE(enemy.hasShield());
}

// One starting height and the change in y expected from it. The cases sit on both sides of the
// band's edges: 109 rises to 119, 115 drops to 105, and 110 and 114 themselves stay put.
struct JumpCase {
    float height;
    float rise; // 0: no jump
};

class TeleportTest : public EnemyKindsTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(TeleportTest, AShieldedTeleporterShrugsOffTheGunAndJumpsWithinTheHeightBand) {
    EnemyScene scene(world);
    for (std::uint64_t seed : {3u, 11u, 29u}) {
        Enemy& enemy = scene.spawn(Kind::teleporter, {10, GetParam().height, 0});
        const Vector3 before = enemy.transform().position();
        const float energy = enemy.shield()->energy();
        // The log is emptied on each pass so that the counts below belong to this seed's hit
        // alone.
        scene.clearSpawnLog();
        // Seeding, drawing and seeding again lets the test know the number the jump will use. This
        // holds only while the jump's sideways draw is the first random value taken inside
        // takeDamage; another draw before it would break the x check.
        Random::seed(seed);
        const float r = Random::range(-5.f, 5.f);
        Random::seed(seed);
        enemy.takeDamage(10, DamageSource::Gun);

        EXPECT_EQ(scene.spawned(poolTags::ImmunityText), 1);
        EXPECT_FLOAT_EQ(enemy.shield()->energy(), energy);
        EXPECT_FLOAT_EQ(enemy.currentHealth(), enemy.tuning.maxHealth);
        const Vector3 after = enemy.transform().position();
        if (GetParam().rise == 0) {
            EXPECT_EQ(after, before) << "no jump from this height";
            EXPECT_EQ(scene.spawned(poolTags::EnemyTeleport), 0);
        } else {
            EXPECT_FLOAT_EQ(after.y, before.y + GetParam().rise);
            // The sideways jump is three times the draw, so a draw of 2 moves the enemy from x =
            // 10 to 16. The draw's range of -5 to 5 limits the jump to 15 either way.
            EXPECT_NEAR(after.x, before.x + 3 * r, 1e-4f);
            EXPECT_LE(std::abs(after.x - before.x), 15);
            EXPECT_EQ(after.z, before.z);
            ASSERT_EQ(scene.spawned(poolTags::EnemyTeleport), 1);
            EXPECT_EQ(scene.spawnLog().back().position, before) << "the effect is left where it jumped from";
        }
        // Clears the enemy away for the next seed without the explosion, the count change or the
        // drop of a real death.
        enemy.dieNoReward();
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, TeleportTest,
                         ::testing::Values(JumpCase{109, 10}, JumpCase{110, 0}, JumpCase{114, 0},
                                           JumpCase{115, -10}),
                         [](const auto& c) {
                             return "At" + std::to_string(static_cast<int>(c.param.height));
                         });

TEST_F(EnemyKindsTest, AShieldedShielderIgnoresGunAndLaserButNotTheShockWave) {
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(Kind::shielder, {10, EnemyScene::kRowHeight, 0});
    const float energy = enemy.shield()->energy();
    world.frames(1);
    // Taken before the hits, with no frame run in between, so the label and this expected point
    // are worked out from the same enemy position.
    Vector3 screen = scene.camera->worldToScreenPoint(enemy.transform().position());
    enemy.takeDamage(10, DamageSource::Gun);
    enemy.takeDamage(4, DamageSource::Laser);
    EXPECT_EQ(scene.spawned(poolTags::ImmunityText), 2) << "the immune label each time";
    EXPECT_NEAR(scene.spawnLog().back().position.x, screen.x, 1e-3f) << "at the enemy's screen point";
    EXPECT_NEAR(scene.spawnLog().back().position.y, screen.y, 1e-3f);
    // Goes through the whole pool, not just the two labels that were shown, so a copy left outside
    // the canvas would be caught too.
    const PoolQueue& labels = scene.pooler->poolsByTag().at(std::string(poolTags::ImmunityText));
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels.at(i)->transform().parent(), scene.canvas) << "moved under the interface canvas";
    EXPECT_FLOAT_EQ(enemy.currentHealth(), enemy.tuning.maxHealth);
    EXPECT_FLOAT_EQ(enemy.shield()->energy(), energy);

    // The shock wave gets past the immunity: 5 points come off health while the shield keeps its
    // energy, and no further immune label appears.
    enemy.takeDamage(5, DamageSource::ShockWave);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), enemy.tuning.maxHealth - 5)
        << "the shock wave goes straight to health";
    EXPECT_FLOAT_EQ(enemy.shield()->energy(), energy);
    EXPECT_TRUE(enemy.hasShield());
    EXPECT_EQ(scene.spawned(poolTags::ImmunityText), 2);
    EXPECT_FLOAT_EQ(enemy.healthBarSlider()->value(), enemy.currentHealth() / enemy.tuning.maxHealth);
}

TEST_F(EnemyKindsTest, AGunShotThroughAGenericsLastShieldWakesItArmedWithHealthUntouched) {
    EnemyScene::Options options;
    // Starting with the weapon locked lets the checks below tell a broken shield from a wake-up at
    // the line, since it must still be locked afterwards.
    options.weaponUnlocked = false;
    EnemyScene scene(world, options);
    Enemy& enemy = scene.spawn(Kind::generic, {20, EnemyScene::kRowHeight, 0});
    enemy.shield()->setEnergy(3);
    enemy.takeDamage(10, DamageSource::Gun);

    // Energy is not clamped at zero: 3 - 10 = -7. The 7 points left over are dropped rather than
    // passed on to health, so the shot that breaks a shield does no other harm.
    EXPECT_FLOAT_EQ(enemy.shield()->energy(), -7);
    EXPECT_FALSE(enemy.hasShield());
    EXPECT_EQ(scene.spawned(poolTags::ShieldExplosion), 2);
    EXPECT_TRUE(enemy.isAwake());
    EXPECT_FLOAT_EQ(enemy.weaponSpinSpeed(), 600);
    EXPECT_FALSE(enemy.shieldSlider()->gameObject().activeSelf());
    // No frame has run since the hit, so the parts take their awake places inside takeDamage
    // itself and not through a later animation.
    EXPECT_EQ(enemy.wiring.propulsorLeft->localPosition(), art::EnemyArt::mounts().propulsorLeftAwake)
        << "parts extended";
    EXPECT_FLOAT_EQ(enemy.currentHealth(), enemy.tuning.maxHealth);
    // A broken shield is not a wake-up at the line.
    EXPECT_EQ(scene.spawned(poolTags::AwakeEnemy), 0);
    EXPECT_EQ(load(keys::firstEnemyAwake), 0);
    EXPECT_EQ(scene.ship->canEnableWeapon(), PlayerController::WeaponUnlock::Locked);

    const float x = enemy.transform().position().x;
    world.frames(10, kStepFps);
    EXPECT_LT(enemy.transform().position().x, x) << "awake, it still advances to the line";
}

// Effects expected when a hit breaks the shield: the number of plain bursts and of blasts that can
// do damage. The shielder has no row, because neither gun nor laser drains its shield.
struct BreakCase {
    Kind kind;
    int shieldBursts;
    int blasts;
};

class ShieldBreakTest : public EnemyKindsTest, public ::testing::WithParamInterface<BreakCase> {};

// Pins the boundary: the shield breaks below zero, not at zero. The first hit takes 4 to 0 and the
// shield holds; the second takes 0 to -0.5 and it breaks. Health works the other way, as exactly 0
// there means death.
TEST_P(ShieldBreakTest, AShieldAtExactlyZeroHoldsAndTheNextHitBreaksIt) {
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(GetParam().kind, {20, EnemyScene::kRowHeight, 0});
    enemy.shield()->setEnergy(4);
    // The laser is used for all kinds because a shielded teleporter shrugs off the gun, and its
    // jump would also move it.
    enemy.takeDamage(4, DamageSource::Laser);
    EXPECT_FLOAT_EQ(enemy.shield()->energy(), 0);
    EXPECT_TRUE(enemy.hasShield());
    EXPECT_FALSE(enemy.isAwake());
    EXPECT_FLOAT_EQ(enemy.shieldSlider()->value(), 0);
    EXPECT_EQ(shieldColor(enemy), Color::white()) << "a drained shield is white";
    EXPECT_EQ(scene.spawned(poolTags::ShieldExplosion), 0);

    const Vector3 at = enemy.transform().position();
    enemy.takeDamage(0.5f, DamageSource::Laser);
    EXPECT_FALSE(enemy.hasShield());
    EXPECT_TRUE(enemy.isAwake());
    EXPECT_FLOAT_EQ(enemy.weaponSpinSpeed(), 600);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), enemy.tuning.maxHealth);
    EXPECT_EQ(scene.spawned(poolTags::ShieldExplosion), GetParam().shieldBursts);
    // For the kinds without a blast this count is the whole check, as the loop below then finds
    // nothing to compare.
    ASSERT_EQ(scene.spawned(poolTags::ShieldExplosionDamage), GetParam().blasts);
    for (const auto& s : scene.spawnLog()) {
        if (s.tag == poolTags::ShieldExplosionDamage) {
            EXPECT_EQ(s.position, at) << "the blast is left where the shield burst";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShieldBreakTest,
                         ::testing::Values(BreakCase{Kind::generic, 2, 0}, BreakCase{Kind::runner, 1, 0},
                                           BreakCase{Kind::exploder, 1, 1},
                                           BreakCase{Kind::teleporter, 1, 0}),
                         [](const auto& c) { return kindName(c.param.kind); });

// The tint moves from the kind's colour to white by the share of energy lost. Green (0, 1, 0) at
// half energy becomes (0.5, 1, 0.5), and at zero it is fully white.
TEST_F(EnemyKindsTest, AHalfDrainedShieldIsHalfwayToWhite) {
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(Kind::generic, {20, EnemyScene::kRowHeight, 0});
    enemy.takeDamage(enemy.shield()->maxEnergy() / 2, DamageSource::Laser);
    const Color c = shieldColor(enemy);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 1, 1e-4f);
    EXPECT_NEAR(c.b, 0.5f, 1e-4f);
    EXPECT_NEAR(enemy.shieldSlider()->value(), 0.5f, 1e-4f);
}

// Runs 50 fps frames until `done` or two seconds have gone by.
template <class Done> bool runUntil(test::GameWorld& world, Done done) {
    // The condition is tested after each frame, so at least one frame always runs and the caller
    // sees the world just as it was when the condition first held. A timeout returns false, which
    // the callers turn into a failure with ASSERT_TRUE.
    for (int i = 0; i < 2 * kStepFps; ++i) {
        world.frames(1, kStepFps);
        if (done()) return true;
    }
    return false;
}

class RamTest : public EnemyKindsTest, public ::testing::WithParamInterface<bool> {};

// The enemy starts four units to the right of the ship and flies into it. The ship pays 8 in both
// cases; the shield decides whether the enemy loses that shield or its life.
TEST_P(RamTest, RammingTheShipCosts8AndTakesTheShieldOrTheEnemy) {
    const bool shielded = GetParam();
    EnemyScene scene(world);
    scene.ship->transform().setPosition({0, EnemyScene::kRowHeight, 0});
    Enemy& enemy = scene.spawn(Kind::generic, {4, EnemyScene::kRowHeight, 0});
    // disableShield() takes the shield away without waking the enemy, which the isAwake() check
    // below relies on.
    if (!shielded) enemy.shield()->disableShield();
    // Stops at the first frame in which the ship has lost health, so the checks see the result of
    // a single ram.
    ASSERT_TRUE(runUntil(world, [&] { return scene.ship->currentHealth() < PlayerController::maxHealth; }));

    EXPECT_FLOAT_EQ(scene.ship->currentHealth(), PlayerController::maxHealth - 8);
    EXPECT_FALSE(enemy.hasShield());
    EXPECT_FALSE(enemy.isAwake()) << "a ram does not wake it";
    if (shielded) {
        EXPECT_TRUE(enemy.isAlive());
        EXPECT_TRUE(enemy.gameObject().activeSelf());
        // A ram gives one burst, where a gun or laser hit that breaks a generic's shield gives
        // two.
        EXPECT_EQ(scene.spawned(poolTags::ShieldExplosion), 1);
        EXPECT_FALSE(enemy.shieldSlider()->gameObject().activeSelf());
        EXPECT_EQ(scene.spawned(poolTags::Explosion), 0);
        EXPECT_EQ(scene.spawner->currentActiveEnemies(), 1);
    } else {
        EXPECT_FALSE(enemy.isAlive());
        EXPECT_FALSE(enemy.gameObject().activeSelf());
        EXPECT_EQ(scene.spawned(poolTags::Explosion), 1) << "a normal death";
        EXPECT_EQ(scene.spawner->currentActiveEnemies(), 0);
        EXPECT_TRUE(scene.spawner->enemiesInScene().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Shield, RamTest, ::testing::Bool(),
                         [](const auto& c) { return c.param ? "Shielded" : "Unshielded"; });

TEST_F(EnemyKindsTest, ARamThatEndsTheGameClearsTheEnemyWithoutCountingAKill) {
    EnemyScene scene(world);
    scene.ship->transform().setPosition({0, EnemyScene::kRowHeight, 0});
    // The waves have to be running first, because the loop below waits for inGame() to turn false.
    scene.spawner->startWaves();
    Enemy& enemy = scene.spawn(Kind::generic, {4, EnemyScene::kRowHeight, 0});
    enemy.shield()->disableShield();
    // 5 is less than the 8 a ram costs, so this one contact ends the game.
    scene.ship->setHealth(5);
    ASSERT_TRUE(runUntil(world, [&] { return !scene.spawner->inGame(); })) << "the ram costs the last health";

    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_TRUE(enemy.isAlive()) << "removed by the clean-up, not killed";
    EXPECT_EQ(scene.spawner->currentActiveEnemies(), 0);
    EXPECT_TRUE(scene.spawner->enemiesInScene().empty());
    // A counted kill would have added the enemy's own explosion and made this 2.
    EXPECT_EQ(scene.spawned(poolTags::Explosion), 1) << "the ship's own explosion only";
}

struct TouchCase {
    Kind kind;
    bool survives;
};

class ShipShieldTouchTest : public EnemyKindsTest, public ::testing::WithParamInterface<TouchCase> {};

// The contact has two outcomes. A shielder knocks the ship's shield out and keeps its own, while
// the other kinds die a normal death and leave the ship's shield up. The ship's health is
// untouched either way.
TEST_P(ShipShieldTouchTest, OnlyTheShielderSurvivesTouchingTheShipsShield) {
    EnemyScene::Options options;
    options.shipShield = true;
    EnemyScene scene(world, options);
    scene.ship->transform().setPosition({0, EnemyScene::kRowHeight, 0});
    Enemy& enemy = scene.spawn(GetParam().kind, {7, EnemyScene::kRowHeight, 0});
    // Waits for either outcome, so one loop serves all kinds and a missed contact shows up as a
    // timeout.
    ASSERT_TRUE(runUntil(
        world, [&] { return scene.shipShield->shieldDisabled() || !enemy.gameObject().activeSelf(); }));

    EXPECT_FLOAT_EQ(scene.ship->currentHealth(), PlayerController::maxHealth) << "the shield took it";
    EXPECT_EQ(scene.spawned(poolTags::ShieldExplosionDamage), 0) << "a full shield leaves no blast";
    if (GetParam().survives) {
        EXPECT_TRUE(scene.shipShield->shieldDisabled());
        EXPECT_FALSE(scene.shipShield->wiring.collider->enabled()) << "knocked out";
        EXPECT_TRUE(enemy.isAlive());
        EXPECT_TRUE(enemy.hasShield());
        EXPECT_EQ(scene.spawned(poolTags::Explosion), 0);
    } else {
        EXPECT_FALSE(scene.shipShield->shieldDisabled());
        EXPECT_FALSE(enemy.isAlive());
        EXPECT_EQ(scene.spawned(poolTags::Explosion), 1) << "dies with reward";
        EXPECT_EQ(scene.spawner->currentActiveEnemies(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShipShieldTouchTest,
                         ::testing::Values(TouchCase{Kind::shielder, true}, TouchCase{Kind::exploder, false},
                                           TouchCase{Kind::teleporter, false}, TouchCase{Kind::runner, false},
                                           TouchCase{Kind::generic, false}),
                         [](const auto& c) { return kindName(c.param.kind); });

TEST_F(EnemyKindsTest, HealthAtZeroKillsAndFurtherHitsOrDiesInTheSameStepRewardNoMore) {
    EnemyScene scene(world);
    // At x = -20 the enemy is past the line, where a death drops nothing, so no random power-up or
    // barrel can get into the log.
    Enemy& enemy = scene.spawn(Kind::generic, {-20, EnemyScene::kRowHeight, 0});
    // A second living enemy makes double counting visible: if the later hit or die() were counted
    // again, the total would fall from 1 to 0.
    Enemy& other = scene.spawn(Kind::generic, {20, EnemyScene::kRowHeight, 0});
    enemy.shield()->disableShield();
    enemy.setHealth(10);
    // 10 - 10 = 0 is enough to kill. The hit and the die() that follow come in the same step, with
    // no frame between them, and must find the enemy already dead.
    enemy.takeDamage(10, DamageSource::Gun);
    EXPECT_FALSE(enemy.isAlive()) << "exactly 0 is dead";
    enemy.takeDamage(5, DamageSource::ShockWave);
    enemy.die();

    EXPECT_EQ(scene.spawned(poolTags::Explosion), 1);
    EXPECT_EQ(scene.spawner->currentActiveEnemies(), 1);
    ASSERT_EQ(scene.spawner->enemiesInScene().size(), 1u);
    EXPECT_EQ(scene.spawner->enemiesInScene().front(), &other.gameObject());
    EXPECT_FALSE(enemy.isAlive());
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(enemy.healthBarSliderClone()->activeSelf());
    EXPECT_EQ(enemy.transform().position(), Vector3(-50, 0, 0));
    EXPECT_FLOAT_EQ(enemy.speed(), 4);
    EXPECT_FLOAT_EQ(enemy.weaponSpinSpeed(), 0);
    // The explosion has to be placed before the enemy is moved to its parking place at (-50, 0,
    // 0), or it would appear there instead.
    EXPECT_EQ(scene.spawnLog().front().position, Vector3(-20, EnemyScene::kRowHeight, 0))
        << "the explosion is where it died";
}

// dieNoReward() leaves the alive and awake flags, the speed, the spin and the spawner's count as
// they were. A caller therefore has to settle the count and the list itself, and must not take
// isAlive() as a sign that the enemy is in play.
TEST_F(EnemyKindsTest, DieNoRewardOnlyHidesAndDeactivatesKeepingItsStateForTheNextSpawn) {
    EnemyScene::Options options;
    options.enemyPool = 1;
    EnemyScene scene(world, options);
    Enemy& enemy = scene.spawn(Kind::generic, {-20, EnemyScene::kRowHeight, 0});
    world.frames(30);
    ASSERT_TRUE(enemy.isAwake());
    // 5.5 differs from the 4 that die() would leave, so the check after the respawn shows which of
    // the two ways out was taken.
    enemy.setSpeed(5.5f);
    const float spin = enemy.weaponSpinSpeed();
    ASSERT_GT(spin, 0);

    enemy.dieNoReward();
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(enemy.healthBarSliderClone()->activeSelf());
    EXPECT_TRUE(enemy.isAlive());
    EXPECT_TRUE(enemy.isAwake());
    EXPECT_FLOAT_EQ(enemy.speed(), 5.5f);
    EXPECT_FLOAT_EQ(enemy.weaponSpinSpeed(), spin);
    EXPECT_EQ(scene.spawned(poolTags::Explosion), 0);
    EXPECT_EQ(scene.spawner->currentActiveEnemies(), 1) << "the spawner's own clean-up keeps the count";

    Enemy& again = scene.spawn(Kind::generic, {20, EnemyScene::kRowHeight, 0});
    ASSERT_EQ(&again, &enemy);
    EXPECT_FLOAT_EQ(again.speed(), 5.5f) << "the next spawn starts at the speed it had";
    EXPECT_FLOAT_EQ(again.weaponSpinSpeed(), spin);
    // Unlike speed and spin, the awake flag is cleared by the spawn.
    EXPECT_FALSE(again.isAwake());
}

// --- drops ---------------------------------------------------------------------------------

enum class Drop { None, Ammo, Energy, SlowMotion, Bomb, Barrel };

// The state of the game at the moment of death and the one drop it should lead to. r is the value
// the random draw is made to return, and x is where the enemy dies.
struct DropCase {
    const char* name;
    float r;
    float x;
    int active; // the other living enemies when the drop is decided
    float score;
    bool lowAmmo;
    bool lowEnergy;
    bool gateOpen;
    Drop drop;
};

// None has no tag. It is missing from kDrops, so the test never looks one up for it.
std::string_view dropTag(Drop drop) {
    switch (drop) {
    case Drop::Ammo:
        return poolTags::AmmoPowerUp;
    case Drop::Energy:
        return poolTags::EnergyPowerUp;
    case Drop::SlowMotion:
        return poolTags::SlowMotionPowerUp;
    case Drop::Bomb:
        return poolTags::NuclearBomb;
    case Drop::Barrel:
        return poolTags::HazardBarrel;
    case Drop::None:
        break;
    }
    return {};
}

// Every drop that leaves something in the scene. Checking them all in each case proves that the
// expected one came alone, and for None that nothing came.
constexpr Drop kDrops[] = {Drop::Ammo, Drop::Energy, Drop::SlowMotion, Drop::Bomb, Drop::Barrel};

class DropTest : public EnemyKindsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, OneDrawDecidesThePowerUpAndTheBarrel) {
    const DropCase& c = GetParam();
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(Kind::generic, {c.x, EnemyScene::kRowHeight, 0});
    // The dying enemy is taken off the count before the drop is decided, so one is added here: for
    // a case with 5 others the count is set to 6 and is back at 5 when the rules read it.
    scene.spawner->setCurrentActiveEnemies(c.active + 1);
    scene.spawner->setScorePercent(c.score);
    scene.spawner->setCanSpawnPowerUp(c.gateOpen);
    // Low means under 10 for both supplies: 9 bullets or 9.5 energy count as low, exactly 10 does
    // not.
    scene.ship->setBullets(c.lowAmmo ? 9 : 10);
    scene.ship->setLaserEnergy(c.lowEnergy ? 9.5f : 10);
    // Must come right before die(). Spawning or any other random draw in between would use up the
    // prepared value.
    EnemyScene::seedNextValue(c.r);
    enemy.die();

    for (Drop drop : kDrops)
        EXPECT_EQ(scene.spawned(dropTag(drop)), drop == c.drop ? 1 : 0) << dropTag(drop);
    if (c.drop != Drop::None) {
        EXPECT_EQ(scene.spawnLog().back().position, Vector3(c.x, EnemyScene::kRowHeight, 0))
            << "where it died";
    }
    // A barrel does not count as a power-up, so it leaves the gate as it was, and it can also drop
    // while the gate is closed.
    const bool powerUp = c.drop != Drop::None && c.drop != Drop::Barrel;
    EXPECT_EQ(scene.spawner->canSpawnPowerUps(), c.gateOpen && !powerUp) << "a power-up closes the gate";
}

// The order of choice is ammo, then energy, slow motion before the bomb, and a barrel when no
// power-up fits. Several cases change one condition of a successful one: ammo drops with 5 others
// around but not with 4, the bomb with 9 but not with 8. The limit on x applies to the barrel and
// not to ammo, which still drops at x = 3. Names must stay unique and free of spaces, as they
// become test names.
INSTANTIATE_TEST_SUITE_P(
    Rules, DropTest,
    ::testing::Values(
        DropCase{"AmmoWhenLow", 0.55f, 8, 5, 10, true, false, true, Drop::Ammo},
        DropCase{"AmmoCloseToTheLine", 0.55f, 3, 5, 10, true, false, true, Drop::Ammo},
        DropCase{"NoAmmoWithTheGateClosedButABarrel", 0.55f, 8, 5, 10, true, false, false, Drop::Barrel},
        DropCase{"NoPowerUpWithFewEnemiesButABarrel", 0.55f, 8, 4, 10, true, false, true, Drop::Barrel},
        DropCase{"NothingAtOrBelowHalf", 0.45f, 8, 9, 60, true, true, true, Drop::None},
        DropCase{"EnergyWhenLow", 0.65f, 8, 5, 10, false, true, true, Drop::Energy},
        DropCase{"NoEnergyEarlyButABarrel", 0.65f, 8, 5, 4, false, true, true, Drop::Barrel},
        DropCase{"AmmoBeforeEnergy", 0.65f, 8, 5, 10, true, true, true, Drop::Ammo},
        DropCase{"SlowMotionWithSevenAround", 0.95f, 8, 7, 35, false, false, true, Drop::SlowMotion},
        DropCase{"SlowMotionBeforeTheBomb", 0.95f, 8, 9, 60, false, false, true, Drop::SlowMotion},
        // The worked example: no slow motion with five around, so a barrel if x > 5.
        DropCase{"WorkedExampleBarrel", 0.95f, 8, 5, 35, false, false, true, Drop::Barrel},
        DropCase{"WorkedExampleNothingNearTheLine", 0.95f, 4, 5, 35, false, false, true, Drop::None},
        DropCase{"NoSlowMotionEarlyButABarrel", 0.95f, 8, 9, 25, false, false, true, Drop::Barrel},
        DropCase{"BombWithNineAroundLate", 0.7f, 8, 9, 55, false, false, true, Drop::Bomb},
        DropCase{"NoBombWithEightButABarrel", 0.7f, 8, 8, 55, false, false, true, Drop::Barrel},
        DropCase{"GateClosedBarrel", 0.7f, 8, 5, 10, false, false, false, Drop::Barrel},
        DropCase{"NoBarrelAtExactlyTwoPercent", 0.7f, 8, 5, 2, false, false, true, Drop::None},
        DropCase{"NothingPastTheLine", 0.95f, -20, 9, 60, true, true, true, Drop::None}),
    [](const auto& c) { return c.param.name; });

} // namespace
} // namespace ob::game
