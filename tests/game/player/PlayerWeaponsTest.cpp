// The ship's weapons: the target chosen by list order and kept while the button is held, shots
// that need an enemy first on the ray, the magazine and its reload, the laser's battery, the two
// weapons held together, the power-up switches, the unlock slow motion and the gauge animations.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/player/BulletShoot.h"
#include "game/player/LaserArrayAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/ShipRig.h"
#include "game/player/ShootLaser.h"
#include "game/pools/ObjectPooler.h"
#include "support/GameWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::game {
namespace {

// Drives the ship through key presses and fixed frames, then reads the outcome from the ship, the
// enemies, the gauges and the counted pool effects. Most tests share a fixture that loads the rig,
// runs a frame and starts a game, so they begin with a full magazine and no enemies. Keys stay
// held until they are let go, so a test presses, runs frames and then checks. The unlock and
// flip-book tests use fixtures of their own, because they need another scene or no ship at all.
// Expected values assume 60 frames a second, the length held here, except where a test passes its
// own rate.
constexpr float kFrame = 1.f / 60;

class PlayerWeaponsTest : public ::testing::Test {
protected:
    // The rig has to be loaded before the game can be started, because loading fills in the start
    // button that startGame clicks.
    void SetUp() override {
        rig.load();
        world.frames(1);
        rig.startGame();
    }
    void holdFire(bool down = true) { world.holdKey(Key::Space, down); }
    void holdLaser(bool down = true) { world.holdKey(Key::L, down); }
    // Straight ahead of the muzzle, at the ship's height.
    static Vector3 ahead(float distance, float up = 0) {
        // The rig turns the ship 90 degrees about the vertical axis, so its forward direction is
        // world +x and distance goes into x. A non-zero up puts the point off the line of fire,
        // and the ship must pitch to face it.
        return ShipRig::kShipPosition + Vector3(distance, up, 0);
    }
    // Degrees between the ship's heading and looking at a point.
    float angleToward(const Vector3& point) const {
        // Whole rotations are compared, not just directions, so a roll of the ship would also add
        // to the angle.
        const Transform& t = rig.ship->transform();
        return math::angle(t.rotation(), math::lookRotation(point - t.position(), math::kUp));
    }
    // Counts muzzle effects handed out by the pool. Hits have a counter of their own, so a test
    // can compare the two.
    int shots() const { return rig.spawned(poolTags::PlayerMuzzle); }
    // Frames until `done` holds, at most `limit`; the frames run.
    template <class Done> int framesUntil(Done done, int limit = 2000) {
        // The condition is checked before the first frame, so one that already holds gives 0.
        // Running into the limit is not reported as a failure; the caller has to assert the state
        // it waited for.
        int n = 0;
        while (!done() && n < limit) {
            world.frames(1);
            ++n;
        }
        return n;
    }

    test::GameWorld world;
    // The rig keeps a reference to the world, so it is declared after it: built later and
    // destroyed first.
    ShipRig rig{world};
};

// --- target choice -------------------------------------------------------------------------

struct Contender {
    bool awake;
    bool alive;
};
// One enemy list and the index expected to be locked. The order of the entries is the order in
// which the enemies are tracked, and that order is what the cases test.
struct Listing {
    const char* name;
    std::vector<Contender> enemies;
    int locked; // index in the list, or -1 for no lock
};

// The shared fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class TargetChoiceTest : public PlayerWeaponsTest, public ::testing::WithParamInterface<Listing> {};

TEST_P(TargetChoiceTest, ListOrderDecidesAndAwakeEnemiesWinOverSleepingOnes) {
    const Listing& listing = GetParam();
    std::vector<Enemy*> enemies;
    for (std::size_t i = 0; i < listing.enemies.size(); ++i) {
        // The enemies stand 12 ahead at heights -6, 0 and 6. The second one is therefore the
        // nearest and dead ahead, which lets FirstAwakeInListOrder tell list order from distance:
        // it expects index 0, about 13.4 away, over index 1 at 12.
        Enemy& e = rig.addEnemy(ahead(12, -6.f + 6.f * static_cast<float>(i)), listing.enemies[i].awake);
        // The enemy is already tracked when it is marked dead, so a dead entry stays in the list
        // and must be skipped by the choice.
        e.setAlive(listing.enemies[i].alive);
        enemies.push_back(&e);
    }
    holdFire();
    world.frames(1);
    // Holding fire lowers the shield even when there is nothing to lock, so this check stands
    // outside the two branches.
    EXPECT_FALSE(rig.ship->wiring.shieldObject->activeSelf());
    if (listing.locked < 0) {
        EXPECT_FALSE(rig.ship->lockedOnEnemy());
        EXPECT_EQ(rig.ship->lockedEnemy(), nullptr);
    } else {
        EXPECT_TRUE(rig.ship->lockedOnEnemy());
        EXPECT_EQ(rig.ship->lockedEnemy(), &enemies[static_cast<std::size_t>(listing.locked)]->transform());
    }
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and free of spaces. The sleeper case starts with a dead enemy, so index 1 is expected and
// not 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, TargetChoiceTest,
    ::testing::Values(
        Listing{"AwakeBeatsAnEarlierSleeper", {{false, true}, {true, true}, {true, true}}, 1},
        Listing{"FirstAwakeInListOrder", {{true, true}, {true, true}}, 0},
        Listing{"FirstAliveSleeperWhenNoneIsAwake", {{false, false}, {false, true}, {false, true}}, 1},
        Listing{"OnlyTheDestroyed", {{false, false}}, -1}, Listing{"Empty", {}, -1}),
    [](const ::testing::TestParamInfo<Listing>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PlayerWeaponsTest, TheChoiceIsRemadeEveryFrameAndTheLockOutlivesAnEmptyList) {
    // Both enemies sleep and are equally far away, one above and one below, so the first lock can
    // rest on nothing but list order.
    Enemy& first = rig.addEnemy(ahead(12, 6), false);
    Enemy& second = rig.addEnemy(ahead(12, -6), false);
    holdFire();
    world.frames(1);
    EXPECT_EQ(rig.ship->lockedEnemy(), &first.transform());

    second.setAwake(true);
    world.frames(1);
    EXPECT_EQ(rig.ship->lockedEnemy(), &second.transform()) << "an enemy waking takes the lock at once";

    // Untracking empties the list without destroying the enemies, so their transforms stay valid
    // to aim at and to compare with.
    rig.spawner->untrack(&first.gameObject());
    rig.spawner->untrack(&second.gameObject());
    // Measured before the ten frames: the turn toward the second enemy has had a single frame, so
    // most of the angle is still left to close.
    const float before = angleToward(second.transform().position());
    world.frames(10);
    EXPECT_TRUE(rig.ship->lockedOnEnemy());
    EXPECT_EQ(rig.ship->lockedEnemy(), &second.transform());
    EXPECT_LT(angleToward(second.transform().position()), before * 0.5f) << "still turning to the old target";

    // Releasing clears the locked flag but keeps the last target's pointer. Code that reads
    // lockedEnemy must therefore ask lockedOnEnemy as well, since a non-null pointer alone does
    // not mean a lock.
    holdFire(false);
    world.frames(1);
    EXPECT_FALSE(rig.ship->lockedOnEnemy());
    EXPECT_EQ(rig.ship->lockedEnemy(), &second.transform()) << "releasing drops the lock, not the transform";
    EXPECT_TRUE(rig.ship->wiring.shieldObject->activeSelf());
}

TEST_F(PlayerWeaponsTest, WithNothingToLockTheHeadingHoldsUntilTheButtonIsReleased) {
    // A heading of 30 degrees differs from the resting 90, so a ship that drifted back to rest
    // while fire is held would show. After the release, one frame should leave 60 * 52/60 = 52
    // degrees.
    const Quaternion aside = math::euler(0, 30, 0);
    rig.ship->transform().setRotation(aside);
    holdFire();
    world.advance(0.5f);
    EXPECT_LT(math::angle(rig.ship->transform().rotation(), aside), 0.01f);
    EXPECT_EQ(shots(), 0);

    holdFire(false);
    world.frames(1);
    // The resting heading is 60 degrees away; one frame turns 8/60 of the way.
    EXPECT_NEAR(math::angle(rig.ship->transform().rotation(), math::euler(0, 90, 0)), 60 * (1 - 8 * kFrame),
                0.1f);
}

// --- shooting ------------------------------------------------------------------------------

TEST_F(PlayerWeaponsTest, OnlyAnEnemyFirstOnTheRayIsShot) {
    Enemy& enemy = rig.addEnemy(ahead(12));
    // The wall stands at 6, between the ship and the enemy at 12. The lock can still be taken, but
    // the ray meets the wall first.
    GameObject& wall = rig.addWall(ahead(6));
    holdFire();
    world.advance(1);
    EXPECT_EQ(rig.ship->remainingBullets(), 30);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(rig.spawned(poolTags::PlayerHit), 0);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), 1000);
    // Each blocked attempt still spent its turn.
    EXPECT_GT(rig.ship->nextFire(), Time::time());
    // At five shots a second a turn lasts 0.2 s, so the next one can be at most that far ahead.
    EXPECT_LE(rig.ship->nextFire(), Time::time() + 0.2f + 1e-4f);

    // Switching the wall off opens the line without moving ship or enemy, so the wall is the only
    // difference between the two halves of the test.
    wall.setActive(false);
    world.advance(1);
    const int fired = shots();
    // One second at a shot per 0.2 s gives about five. A turn that slips to a 13th frame and the
    // turn already spent on the wall can cost one, hence at least four. The checks below use the
    // real count, so they stay exact.
    EXPECT_GE(fired, 4);
    EXPECT_EQ(rig.ship->remainingBullets(), 30 - fired);
    EXPECT_EQ(rig.spawned(poolTags::PlayerHit), fired);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), 1000 - 10.f * static_cast<float>(fired));
    // The muzzle flash belongs at the aim point, while the hit spark belongs at the enemy's own
    // position and not where the ray meets its box, whose near face is one unit closer.
    EXPECT_LT(math::distance(rig.lastSpawned(poolTags::PlayerMuzzle)->transform().position(),
                             rig.ship->wiring.aim->position()),
              1e-4f);
    EXPECT_LT(math::distance(rig.lastSpawned(poolTags::PlayerHit)->transform().position(),
                             enemy.transform().position()),
              1e-4f);
}

TEST_F(PlayerWeaponsTest, AKillingShotRetargetsAtOnceAndSparksWhereTheWreckWent) {
    // Ten health is exactly one shot's damage, so the first hit kills.
    Enemy& doomed = rig.addEnemy(ahead(12), true, 10);
    Enemy& next = rig.addEnemy(ahead(12, 8), true);
    holdFire();
    // Stops at the end of the frame with the first shot, so the checks below see what that same
    // frame left behind. A later frame would choose a target again and hide a late retarget.
    framesUntil([&] { return shots() == 1; }, 60);
    EXPECT_FALSE(doomed.isAlive());
    EXPECT_EQ(rig.ship->lockedEnemy(), &next.transform()) << "retargeted in the frame of the kill";
    // Read after the kill, when the enemy has already been moved. The spark is expected here and
    // not at the spot that was hit, which fixes the order: damage first, then the spark at the
    // enemy's current position.
    const Vector3 wreck = doomed.transform().position();
    EXPECT_GT(math::distance(wreck, ahead(12)), 1.f) << "a destroyed enemy is moved away";
    EXPECT_LT(math::distance(rig.lastSpawned(poolTags::PlayerHit)->transform().position(), wreck), 1e-4f);
}

TEST_F(PlayerWeaponsTest, TheThirtiethBulletEmptiesTheMagazineForTwoSecondsOfReload) {
    Enemy& enemy = rig.addEnemy(ahead(12));
    holdFire();
    // Thirty shots at 0.2 s take about six seconds, some 360 to 390 frames, well inside the
    // default limit of 2000.
    framesUntil([&] { return rig.ship->remainingBullets() == 0; });
    ASSERT_EQ(rig.ship->remainingBullets(), 0);
    EXPECT_EQ(shots(), 30);
    const float emptiedAt = Time::time();
    EXPECT_EQ(rig.ship->runningRoutineCount("ReloadMagazine"), 1);
    // The gauge was set empty and its refill began in the same frame.
    EXPECT_EQ(rig.fireButton->fakeBullets(), 1);
    EXPECT_NEAR(rig.fireButton->wiring.bulletArray->fillAmount, 1.f / 30, 1e-6f);
    // Without the refill animation, the end of the reload alone shows the gauge full.
    rig.fireButton->stopRoutines("ReloadAnimation");
    rig.fireButton->wiring.bulletArray->fillAmount = 0;

    // Fire is still held throughout the reload, so unchanged health and an unchanged shot count
    // show that the reload is what stops the gun.
    const float health = enemy.currentHealth();
    framesUntil([&] { return rig.ship->remainingBullets() == 30; });
    // The end is seen only at a frame boundary, so the two seconds may be off by one frame.
    EXPECT_NEAR(Time::time() - emptiedAt, 2, kFrame + 1e-3f);
    EXPECT_EQ(shots(), 30) << "nothing fired during the reload";
    EXPECT_FLOAT_EQ(enemy.currentHealth(), health);
    EXPECT_FLOAT_EQ(rig.fireButton->wiring.bulletArray->fillAmount, 1);
    EXPECT_EQ(rig.ship->runningRoutineCount("ReloadMagazine"), 0);

    world.advance(0.3f);
    EXPECT_EQ(shots(), 31) << "firing again once reloaded";
}

TEST_F(PlayerWeaponsTest, UnlimitedAmmunitionDuringAReloadFillsAtOnceAndTheReloadStillEndsAtThirty) {
    rig.addEnemy(ahead(12));
    holdFire();
    framesUntil([&] { return rig.ship->remainingBullets() == 0; });
    const float emptiedAt = Time::time();
    // The power-up arrives 0.1 s into the two-second reload, while that routine is still waiting.
    // Nothing below cancels it, and the last checks depend on that.
    world.advance(0.1f);

    rig.ship->setUnlimitedAmmo(true);
    EXPECT_EQ(rig.ship->remainingBullets(), 30);
    EXPECT_FLOAT_EQ(rig.fireButton->wiring.bulletArray->fillAmount, 1);
    EXPECT_FLOAT_EQ(rig.ship->fireRate(), 10);
    const int before = shots();
    // The count is taken before this wait, so the shot that ends it is one of the four expected
    // below. The 0.4 s that follow are 24 frames, and even a shot every seventh frame gives the
    // other three.
    framesUntil([&] { return shots() > before; }, 30);
    EXPECT_NEAR(rig.ship->nextFire() - Time::time(), 0.1f, 1e-4f) << "ten shots a second";
    world.advance(0.4f);
    EXPECT_GE(shots() - before, 4);
    EXPECT_EQ(rig.ship->remainingBullets(), 30) << "unlimited shots spend nothing";

    rig.ship->setUnlimitedAmmo(false);
    EXPECT_FLOAT_EQ(rig.ship->fireRate(), 5);
    EXPECT_EQ(rig.ship->remainingBullets(), 30);
    // With the power-up off, shots cost bullets again. By 1.9 s some have been spent, so the
    // return to 30 just after two seconds can only come from the old reload.
    framesUntil([&] { return Time::time() - emptiedAt > 1.9f; });
    EXPECT_LT(rig.ship->remainingBullets(), 30);
    framesUntil([&] { return Time::time() - emptiedAt > 2 + kFrame; });
    EXPECT_EQ(rig.ship->remainingBullets(), 30) << "the reload that was running refills the magazine";
}

// --- laser ---------------------------------------------------------------------------------

TEST_F(PlayerWeaponsTest, AFullBatteryFiresFiveSecondsAndRechargesTwoPerSecond) {
    holdLaser();
    // A full battery of 100 lasting five seconds drains 20 a second, so 4.9 s cost 98 and leave 2.
    world.advance(4.9f);
    EXPECT_NEAR(rig.ship->remainingLaserEnergy(), 2, 0.01f);
    EXPECT_TRUE(rig.beam->activeSelf());
    EXPECT_FALSE(rig.ship->wiring.shieldObject->activeSelf());
    EXPECT_FLOAT_EQ(rig.laserButton->wiring.laserArray->fillAmount, rig.ship->remainingLaserEnergy() / 100);

    const int more = framesUntil([&] { return !rig.beam->activeSelf(); }, 60);
    EXPECT_NEAR(4.9f + static_cast<float>(more) * kFrame, 5, 2 * kFrame);

    holdLaser(false);
    // The battery stops near zero but not exactly on it, because the last firing frame takes its
    // whole share. The recharge is therefore measured from the actual remainder.
    const float empty = rig.ship->remainingLaserEnergy();
    world.advance(1);
    EXPECT_NEAR(rig.ship->remainingLaserEnergy() - empty, 2, 1e-3f);
    EXPECT_FALSE(rig.beam->activeSelf());
    EXPECT_TRUE(rig.ship->wiring.shieldObject->activeSelf());
    EXPECT_FLOAT_EQ(rig.laserButton->wiring.laserArray->fillAmount, rig.ship->remainingLaserEnergy() / 100);

    // Recharging goes on while the level is below 100 and the result is not cut off: 99.99 plus
    // 2/60 gives about 100.023. Code that reads the energy must allow for a value slightly above
    // full.
    rig.ship->setLaserEnergy(99.99f);
    world.frames(1);
    EXPECT_NEAR(rig.ship->remainingLaserEnergy(), 99.99f + 2 * kFrame, 1e-4f)
        << "passing full by one frame's share";
    const float full = rig.ship->remainingLaserEnergy();
    world.advance(2);
    EXPECT_FLOAT_EQ(rig.ship->remainingLaserEnergy(), full) << "and no further";
}

TEST_F(PlayerWeaponsTest, AnEmptyLaserHeldFlickersForSingleFrames) {
    // One firing frame costs 20/60, about 0.333, so 0.05 is enough to light the beam and leaves
    // about -0.283. The energy may go below zero, and that debt is what spaces out the flashes.
    rig.ship->setLaserEnergy(0.05f);
    holdLaser();
    world.frames(1);
    EXPECT_TRUE(rig.beam->activeSelf());
    EXPECT_LT(rig.ship->remainingLaserEnergy(), 0);

    int firing = 0;
    // Far enough back that a flash in the very first frame of the loop would pass the spacing
    // check.
    int previousFiring = -10;
    for (int frame = 1; frame < 40; ++frame) {
        // The level before the frame decides whether the beam is lit in it. At 2/60 a frame, a
        // debt of 0.283 takes nine frames to pass zero, so the beam relights in the tenth.
        const float before = rig.ship->remainingLaserEnergy();
        world.frames(1);
        const bool on = rig.beam->activeSelf();
        EXPECT_EQ(on, before > 0) << "frame " << frame;
        if (on) {
            EXPECT_LT(rig.ship->remainingLaserEnergy(), 0);
            EXPECT_GT(frame - previousFiring, 1) << "never two frames in a row";
            previousFiring = frame;
            ++firing;
        } else {
            EXPECT_NEAR(rig.ship->remainingLaserEnergy() - before, 2 * kFrame, 1e-5f);
        }
    }
    // After the first flash the pattern repeats about every eleven frames, so 39 frames hold
    // three; two are asked for.
    EXPECT_GE(firing, 2);
}

struct HeldTogether {
    const char* name;
    bool laserFirst;
};

class BothButtonsTest : public PlayerWeaponsTest, public ::testing::WithParamInterface<HeldTogether> {};

TEST_P(BothButtonsTest, TheGunFiresAndTheLaserIsFrozenInItsState) {
    Enemy& enemy = rig.addEnemy(ahead(12));
    // Half full leaves room both ways, so a drain and a recharge would both show.
    rig.ship->setLaserEnergy(50);
    if (GetParam().laserFirst) {
        holdLaser();
        world.advance(0.5f);
        ASSERT_TRUE(rig.beam->activeSelf());
        // The beam is lit when fire joins in, and it must stay lit without draining. In the other
        // order it must stay dark although L is held.
        holdFire();
    } else {
        holdFire();
        world.advance(0.5f);
        holdLaser();
    }
    // Taken after the second key goes down but before a frame runs, so it is the level at which
    // the battery should freeze.
    const float energy = rig.ship->remainingLaserEnergy();
    const int before = shots();
    world.advance(1);
    EXPECT_GE(shots() - before, 4);
    EXPECT_LT(enemy.currentHealth(), 1000);
    EXPECT_EQ(rig.beam->activeSelf(), GetParam().laserFirst);
    EXPECT_FLOAT_EQ(rig.ship->remainingLaserEnergy(), energy) << "neither drained nor recharged";
    EXPECT_FLOAT_EQ(rig.laserButton->wiring.laserArray->fillAmount, energy / 100);

    // L is still held, so one frame without fire must light the beam and drain it, whichever
    // button came first.
    holdFire(false);
    world.frames(1);
    EXPECT_TRUE(rig.beam->activeSelf()) << "the laser takes over once the gun is let go";
    EXPECT_LT(rig.ship->remainingLaserEnergy(), energy);
}

INSTANTIATE_TEST_SUITE_P(Orders, BothButtonsTest,
                         ::testing::Values(HeldTogether{"LaserFirst", true},
                                           HeldTogether{"FireFirst", false}),
                         [](const ::testing::TestParamInfo<HeldTogether>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(PlayerWeaponsTest, UnlimitedEnergyFillsTheBatteryAndKeepsItFull) {
    rig.ship->setLaserEnergy(40);
    rig.ship->setUnlimitedEnergy(true);
    EXPECT_FLOAT_EQ(rig.ship->remainingLaserEnergy(), 100);
    holdLaser();
    // Two seconds of beam would normally cost 40.
    world.advance(2);
    EXPECT_TRUE(rig.beam->activeSelf());
    EXPECT_FLOAT_EQ(rig.ship->remainingLaserEnergy(), 100);

    // Lowered while the power-up is still on, and no frame runs before it ends, so the 100 below
    // must come from switching it off.
    rig.ship->setLaserEnergy(30);
    rig.ship->setUnlimitedEnergy(false);
    EXPECT_FALSE(rig.ship->unlimitedEnergy());
    EXPECT_FLOAT_EQ(rig.ship->remainingLaserEnergy(), 100) << "full when the power-up ends too";
}

// --- unlocks -------------------------------------------------------------------------------

struct Unlock {
    const char* name;
    // The call under test and the getter for its flag are held as member pointers, so one test
    // body serves both weapons.
    void (PlayerController::*operation)();
    PlayerController::WeaponUnlock (PlayerController::*flag)() const;
    bool laserButton;
};

class UnlockTest : public ::testing::TestWithParam<Unlock> {
protected:
    test::GameWorld world;
    ShipRig rig{world};
};

TEST_P(UnlockTest, TheFirstUnlockSlowsTimeForEightRealSecondsThenSetsOne) {
    const Unlock& u = GetParam();
    // Both saved values are cleared before the scene is built, so the weapon's button starts
    // hidden and the call below is the first unlock.
    rig.load(0, 0);
    world.frames(1);
    rig.startGame();
    // The two buttons are different component types. The cast gives both branches the common type
    // Component*, without which the conditional would not compile.
    Component* button = u.laserButton ? static_cast<Component*>(rig.laserButton) : rig.fireButton;
    ASSERT_FALSE(button->gameObject().activeSelf());

    std::invoke(u.operation, rig.ship);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    EXPECT_EQ((rig.ship->*u.flag)(), PlayerController::WeaponUnlock::unlocked);
    EXPECT_TRUE(button->gameObject().activeSelf());

    world.advance(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    Time::setTimeScale(0.5f); // another slow motion begins meanwhile
    // The waits add up to 7.9 s, just short of eight, and 0.2 s more passes the end. On the slowed
    // clock only 0.4 * 3 + 0.5 * 4.9 = 3.65 s would have gone by, so a timer on game time would
    // still be running.
    world.advance(4.9f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    world.advance(0.2f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the unlock's end wins over the other writer";

    // Hidden by hand so that the second call has something to show again. The time scale must stay
    // at 1, as the flag is already set.
    button->gameObject().setActive(false);
    std::invoke(u.operation, rig.ship);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "only the first unlock slows time";
    EXPECT_TRUE(button->gameObject().activeSelf()) << "every call shows the button again";
}

INSTANTIATE_TEST_SUITE_P(Buttons, UnlockTest,
                         ::testing::Values(Unlock{"Fire", &PlayerController::updateWeaponShowStatus,
                                                  &PlayerController::canEnableWeapon, false},
                                           Unlock{"Laser", &PlayerController::updateLaserShowStatus,
                                                  &PlayerController::canEnableLaser, true}),
                         [](const ::testing::TestParamInfo<Unlock>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// --- gauge animations ----------------------------------------------------------------------

TEST_F(PlayerWeaponsTest, TheRefillAnimationClimbsInThirtyStepsOfAFifteenthOfASecond) {
    BulletShoot& button = *rig.fireButton;
    const float startedAt = Time::time();
    button.startReloadingAnimation();
    // Read before any frame runs: the first step, 1/30, is taken inside the start call itself and
    // so has time 0.
    std::vector<float> fills{button.wiring.bulletArray->fillAmount};
    std::vector<float> times{0};
    // Fine frames, so that a step of another length shows.
    constexpr int kFps = 240;
    // The last step is due at 29/15, about 1.93 s, and 600 frames at 240 a second cover 2.5 s, so
    // an extra step would be caught as well.
    for (int frame = 0; frame < 600; ++frame) {
        world.frames(1, kFps);
        if (button.wiring.bulletArray->fillAmount != fills.back()) {
            fills.push_back(button.wiring.bulletArray->fillAmount);
            times.push_back(Time::time() - startedAt);
        }
    }
    ASSERT_EQ(fills.size(), 30u);
    for (std::size_t k = 0; k < fills.size(); ++k) {
        // Entry k should be (k + 1)/30 at k/15 seconds: entry 14 is half full at about 0.93 s. A
        // change is noticed at a frame's end, hence the tolerance of one frame.
        EXPECT_NEAR(fills[k], static_cast<float>(k + 1) / 30, 1e-6f) << "step " << k;
        EXPECT_NEAR(times[k], static_cast<float>(k) / 15, 1.f / kFps + 1e-4f) << "step " << k;
    }
    EXPECT_EQ(button.fakeBullets(), 0);
    EXPECT_EQ(button.runningRoutineCount("ReloadAnimation"), 0);
}

struct Period {
    const char* name;
    float changeTime; // 0 keeps the component's own
    int frames; // at 64 frames a second, the frame in which each period ends
};

class FlipBookTest : public ::testing::TestWithParam<Period> {
protected:
    test::GameWorld world;
};

TEST_P(FlipBookTest, SpritesRunInOrderWithAnExtraPeriodOnTheLast) {
    const Period& period = GetParam();
    // The sprites are told apart by address alone, so they need no picture.
    const Sprite initial(nullptr), first(nullptr), second(nullptr), third(nullptr);
    LaserArrayAnimation* flipBook = nullptr;
    Image* image = nullptr;
    world.load([&](Scene& s) {
        GameObject& o = s.createObject("LaserGauge");
        image = &o.addComponent<Image>();
        // A sprite outside the animation, so the test can see that the first one appears when a
        // period ends and not at the start.
        image->sprite = &initial;
        flipBook = &o.addComponent<LaserArrayAnimation>();
        flipBook->wiring.arrayAnimation = {&first, &second, &third};
        if (period.changeTime > 0) flipBook->tuning.changeTime = period.changeTime;
    });
    // The third sprite is listed twice because the animation waits one more period on it before
    // starting over: three sprites, four periods.
    const std::vector<const Sprite*> cycle = {&first, &second, &third, &third};
    const Sprite* expected = &initial;
    // Nine periods are two whole cycles and the first step of a third. Each period must count from
    // zero: if the excess were carried over, nine periods of 0.2 s would end in frame 116 and not
    // in 9 * 13 = 117.
    for (int frame = 1; frame <= period.frames * 9; ++frame) {
        world.frames(1, 64);
        // With 13 frames a period, frame 52 ends the fourth, so entry 3 is the repeated third
        // sprite; frame 65 ends the fifth and wraps to the first.
        if (frame % period.frames == 0)
            expected = cycle[static_cast<std::size_t>(frame / period.frames - 1) % cycle.size()];
        ASSERT_EQ(image->sprite, expected) << "frame " << frame;
    }
    // The ninth period has just shown sprite 0, so the index already points at the next one to
    // show.
    EXPECT_EQ(flipBook->index(), 1);
}

INSTANTIATE_TEST_SUITE_P(Periods, FlipBookTest,
                         // 0.2 s ends in the 13th frame (0.203 s); 0.25 s is reached exactly in the 16th,
                         // which is not yet past it.
                         ::testing::Values(Period{"Default", 0, 13}, Period{"ExactlyReachable", 0.25f, 17}),
                         [](const ::testing::TestParamInfo<Period>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

} // namespace
} // namespace ob::game
