// The ship's flight: its wiring at start, the start sequence, altitude under the real joystick,
// health regeneration, and the frames in which the whole cycle stands still.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/PlayButton.h"
#include "game/player/BulletShoot.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/player/RingController.h"
#include "game/player/Shield.h"
#include "game/player/ShipRig.h"
#include "game/player/ShootLaser.h"
#include "platform/controls/CameraShaker.h"
#include "platform/controls/FixedJoystick.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace ob::game {
namespace {

// Looks at the object's own active flag, not at whether the component is enabled.
bool shown(const Component* c) {
    return c->gameObject().activeSelf();
}

// Leaves loading to the tests, since some pass saved flags to it or change the ship before the
// first frame. The order is load, one frame for the start hooks, then startGame. The world comes
// before the rig because the rig refers to it.
class PlayerShipTest : public ::testing::Test {
protected:
    test::GameWorld world;
    ShipRig rig{world};
};

// Compares addresses, so the ship must have found the very objects the rig built. Afterwards the
// ship is alive but not in a game, with the play button as the one control on show.
TEST_F(PlayerShipTest, StartFetchesEveryInstanceHidesTheControlsAndFillsHealth) {
    rig.load();
    // Spoiled after creation: only the start hook can put these right.
    rig.ship->setHealth(12);
    world.frames(1);
    PlayerController& ship = *rig.ship;
    EXPECT_EQ(ship.cameraShake(), rig.shaker);
    EXPECT_EQ(ship.enemySpawner(), rig.spawner);
    EXPECT_EQ(ship.objectPooler(), rig.pooler);
    EXPECT_EQ(ship.ringController(), rig.rings);
    EXPECT_TRUE(rig.rings->enabled()) << "the rings are switched on by the ship";
    EXPECT_EQ(ship.playerHearts(), rig.hearts);
    EXPECT_EQ(ship.playButton(), rig.playButton);
    EXPECT_EQ(ship.bulletShoot(), rig.fireButton);
    EXPECT_EQ(ship.shootLaser(), rig.laserButton);
    EXPECT_EQ(ship.joystick(), rig.joystick);
    EXPECT_FALSE(shown(rig.fireButton));
    EXPECT_FALSE(shown(rig.laserButton));
    EXPECT_FALSE(shown(rig.joystick));
    EXPECT_FLOAT_EQ(ship.currentHealth(), 100);
    EXPECT_FALSE(ship.inGame());
    EXPECT_TRUE(ship.alive());
    EXPECT_TRUE(shown(rig.playButton));
}

// Plain numbers rather than booleans, because values other than 0 and 1 have to be tried as well.
struct SavedFlags {
    int firstEnemyAwake;
    int unlockLaser;
};

class StartSequenceTest : public PlayerShipTest, public ::testing::WithParamInterface<SavedFlags> {};

TEST_P(StartSequenceTest, TheStartButtonStartsShipAndWavesAndShowsOnlyUnlockedButtons) {
    const SavedFlags flags = GetParam();
    rig.load(flags.firstEnemyAwake, flags.unlockLaser);
    world.frames(1);
    // The ship has to keep the loaded value as it is: for the flags {2, 2} a boolean would turn
    // the 2 into 1 and fail here.
    EXPECT_EQ(static_cast<int>(rig.ship->canEnableWeapon()), flags.firstEnemyAwake);
    EXPECT_EQ(static_cast<int>(rig.ship->canEnableLaser()), flags.unlockLaser);
    rig.gameOverScreen->setActive(true); // as a finished game leaves it

    rig.startGame();
    const PlayerController& ship = *rig.ship;
    EXPECT_TRUE(ship.inGame());
    EXPECT_TRUE(ship.alive());
    EXPECT_TRUE(rig.spawner->inGame());
    EXPECT_FALSE(shown(rig.playButton));
    EXPECT_FALSE(rig.gameOverScreen->activeSelf());
    EXPECT_TRUE(rig.afterBurner->activeSelf());
    EXPECT_FLOAT_EQ(rig.shield->speed(), 80);
    // Only exactly 1 unlocks a button; the joystick is always there.
    EXPECT_EQ(shown(rig.fireButton), flags.firstEnemyAwake == 1);
    EXPECT_EQ(shown(rig.laserButton), flags.unlockLaser == 1);
    EXPECT_TRUE(shown(rig.joystick));
}

// All four combinations of 0 and 1 show that the buttons are unlocked independently; the pair of
// twos shows that a nonzero value isn't enough.
INSTANTIATE_TEST_SUITE_P(Flags, StartSequenceTest,
                         ::testing::Values(SavedFlags{0, 0}, SavedFlags{1, 0}, SavedFlags{0, 1},
                                           SavedFlags{1, 1}, SavedFlags{2, 2}));

// One push of the joystick through its keys: the altitude after the first frame, and after ten
// more frames of the same push.
struct Climb {
    const char* name;
    float startY;
    std::vector<Key> keys;
    int fps;
    float afterOneFrame;
    float afterElevenFrames;
};

class AltitudeTest : public PlayerShipTest, public ::testing::WithParamInterface<Climb> {};

// Places the ship at a chosen height, holds the keys and measures twice. The odd x and z values
// would reveal any sideways drift, or a reset to zero.
TEST_P(AltitudeTest, TheJoystickMovesOnlyTheLocalHeightWithinTheBounds) {
    const Climb c = GetParam();
    rig.load();
    world.frames(1);
    rig.startGame();
    Transform& t = rig.ship->transform();
    t.setLocalPosition({0.5f, c.startY, -0.25f});
    for (Key k : c.keys)
        world.holdKey(k);

    world.frames(1, c.fps);
    EXPECT_NEAR(t.localPosition().y, c.afterOneFrame, 1e-3f);
    // Checks that movement stops at a bound. At 5 fps the climb goes 117, 120, 123, 126, 129 and
    // then stays; at 4 fps the descent goes 111, 108, 105, 102 and stays.
    world.frames(10, c.fps);
    EXPECT_NEAR(t.localPosition().y, c.afterElevenFrames, 1e-3f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().z, -0.25f);
}

// Comes to 0.25 units, so eleven free frames climb 2.75.
constexpr float kStep60 = 3 * 5.f / 60; // one frame's climb at full deflection and 60 fps
// Up and right together keep a deflection of length 1, which leaves the square root of one half
// for the vertical part.
constexpr float kDiagonal = 0.70710678f;

// The bounds of 104 and 128 are tested before a step, and the result isn't clamped. From 127.9 the
// ship still takes its full 0.25 and rests at 128.15; from 104.1 it rests at 103.85. Exactly on a
// bound it doesn't move outward at all.
INSTANTIATE_TEST_SUITE_P(
    Pushes, AltitudeTest,
    ::testing::Values(
        Climb{"Rest", 114, {}, 60, 114, 114}, Climb{"Horizontal", 114, {Key::D}, 60, 114, 114},
        Climb{"Up", 114, {Key::W}, 60, 114 + kStep60, 114 + 11 * kStep60},
        Climb{
            "UpAndRight", 114, {Key::W, Key::D}, 60, 114 + kDiagonal* kStep60, 114 + 11 * kDiagonal* kStep60},
        Climb{"Down", 114, {Key::S}, 60, 114 - kStep60, 114 - 11 * kStep60},
        Climb{"UpAtTheTop", 128, {Key::W}, 60, 128, 128},
        Climb{"UpJustBelowTheTop", 127.9f, {Key::W}, 60, 127.9f + kStep60, 127.9f + kStep60},
        Climb{"DownAtTheBottom", 104, {Key::S}, 60, 104, 104},
        Climb{"DownJustAboveTheBottom", 104.1f, {Key::S}, 60, 104.1f - kStep60, 104.1f - kStep60},
        // Frames of 0.2 s and longer take the whole step of 3 units.
        Climb{"LongFrameUp", 114, {Key::W}, 5, 117, 129},
        Climb{"LongerFrameDown", 114, {Key::S}, 4, 111, 102}),
    [](const ::testing::TestParamInfo<Climb>& caseInfo) { return std::string(caseInfo.param.name); });

struct Regrowth {
    float health;
    std::optional<float> grown; // none: neither grows nor refreshes the life bar
};

class RegenerationTest : public PlayerShipTest, public ::testing::WithParamInterface<Regrowth> {};

// A frame at 50 fps lasts 0.02 s and regrows 0.3 x 0.02 = 0.006 points.
TEST_P(RegenerationTest, HealthUpToAHundredRegrowsOneFramesShare) {
    const Regrowth r = GetParam();
    rig.load();
    world.frames(1);
    rig.startGame();
    rig.ship->setHealth(r.health);
    // A marker value that no expected health would give, so the checks can tell a refreshed life
    // bar from an untouched one.
    rig.lifeBar->fillAmount = 0.123f;
    world.frames(1, 50);
    if (r.grown) {
        EXPECT_NEAR(rig.ship->currentHealth(), *r.grown, 1e-4f);
        EXPECT_NEAR(rig.lifeBar->fillAmount, *r.grown / 100, 1e-6f);
    } else {
        EXPECT_FLOAT_EQ(rig.ship->currentHealth(), r.health);
        EXPECT_FLOAT_EQ(rig.lifeBar->fillAmount, 0.123f);
    }
}

INSTANTIATE_TEST_SUITE_P(Health, RegenerationTest,
                         ::testing::Values(Regrowth{50, 50 + 0.3f / 50}, Regrowth{100, 100 + 0.3f / 50},
                                           Regrowth{100.1f, std::nullopt}));

enum class Stillness { Paused, NotInGame, LifeLost };

class StandStillTest : public PlayerShipTest, public ::testing::WithParamInterface<Stillness> {};

// Sets up everything the flying cycle would change, then expects 30 frames to change none of it.
// The poison alone would take a point per frame, and the pitch would go from 0.7 to the time scale
// of 0.5.
TEST_P(StandStillTest, NoMovementRegenerationPoisonOrPitchWhileTheCycleIsSkipped) {
    rig.load();
    world.frames(1);
    PlayerController& ship = *rig.ship;
    switch (GetParam()) {
    case Stillness::Paused:
        rig.startGame();
        ship.pauseGame(true);
        break;
    case Stillness::NotInGame:
        // Outside a game the joystick is hidden, so without this call the height would stay the
        // same for the wrong reason.
        ship.showInputButtons(); // the joystick could be pushed
        break;
    case Stillness::LifeLost:
        rig.startGame();
        ship.takeDamage(ship.currentHealth());
        ASSERT_FALSE(ship.alive());
        break;
    }
    ASSERT_TRUE(shown(rig.joystick));
    // Set after the switch because losing a life refills the health to 100.
    ship.setHealth(50);
    ship.poisonDamage(5, 1);
    rig.hitSound->pitch = 0.7f;
    Time::setTimeScale(0.5f);
    const float y = ship.transform().localPosition().y;
    world.holdKey(Key::W);

    world.frames(30);
    EXPECT_FLOAT_EQ(ship.transform().localPosition().y, y);
    EXPECT_FLOAT_EQ(ship.currentHealth(), 50);
    EXPECT_FLOAT_EQ(rig.hitSound->pitch, 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandStillTest,
                         ::testing::Values(Stillness::Paused, Stillness::NotInGame, Stillness::LifeLost));

// Counterpart to the standstill cases: one frame in flight is enough to overwrite the pitch, so
// the unchanged 0.7 there does mean a skipped cycle.
TEST_F(PlayerShipTest, TheFlyingCycleSetsThePitchFromTheTimeScale) {
    rig.load();
    world.frames(1);
    rig.startGame();
    Time::setTimeScale(0.5f);
    world.frames(1);
    EXPECT_FLOAT_EQ(rig.hitSound->pitch, 0.5f);
}

} // namespace
} // namespace ob::game
