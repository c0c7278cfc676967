// The ship hurt: fatal damage, three lives with their announcement and the game over, slow
// motion stretching the announcement, hits during the hit sound, poison, the knocked-out shield
// and the general Life component.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/PlayButton.h"
#include "game/player/BulletShoot.h"
#include "game/player/Life.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/player/RingController.h"
#include "game/player/Shield.h"
#include "game/player/ShipRig.h"
#include "game/player/ShootLaser.h"
#include "game/pools/ObjectPooler.h"
#include "platform/controls/CameraShaker.h"
#include "platform/controls/FixedJoystick.h"
#include "support/GameWorld.h"
#include "support/RecordingVibration.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace ob::game {
namespace {

// Length of one frame at the 60 fps that world.frames uses when no rate is given. Added to a wait,
// it carries the check past a timer that would otherwise end right on a frame's edge.
constexpr float kFrame = 1.f / 60;

// Every test here starts in a running game. The scene is loaded, one frame lets the start hooks
// run, and only then is the game started, because those hooks hide the controls and fill the
// health. The rig keeps a reference to the world, so world must stay declared before rig: it is
// built first and destroyed last.
class PlayerDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.load();
        world.frames(1);
        rig.startGame();
    }
    // One active heart is enough for true, so a false result proves that all of them are hidden.
    bool heartsShown() const {
        for (GameObject* heart : rig.hearts->wiring.children)
            if (heart->activeSelf()) return true;
        return false;
    }
    // Both weapons in use, the laser beam on.
    void holdButtons() {
        // L gets a frame to itself before Space goes down. The Space press is first processed in
        // the caller's next frame, so the caller has to run one before checking the buttons.
        world.holdKey(Key::L);
        world.frames(1);
        world.holdKey(Key::Space);
    }
    void releaseButtons() {
        world.holdKey(Key::L, false);
        world.holdKey(Key::Space, false);
    }
    // Takes exactly the health the ship has left.
    void fatalHit() { rig.ship->takeDamage(rig.ship->currentHealth()); }

    test::GameWorld world;
    ShipRig rig{world};
};

struct Blow {
    float health;
    float damage;
    bool fatal;
};

class FatalDamageTest : public PlayerDamageTest, public ::testing::WithParamInterface<Blow> {};

// No frame passes between the hit and the checks, so regeneration can't blur the numbers. A fatal
// blow refills the health at once, which is why 1 is expected although the ship isn't alive; the
// survivor keeps (30 - 29.99) / 100 = 0.0001.
TEST_P(FatalDamageTest, HealthReachingZeroCostsALife) {
    const Blow b = GetParam();
    rig.ship->setHealth(b.health);
    rig.ship->takeDamage(b.damage);
    EXPECT_EQ(rig.ship->alive(), !b.fatal);
    EXPECT_EQ(rig.hearts->lives(), b.fatal ? 2 : 3);
    EXPECT_NEAR(rig.ship->healthPercent(), b.fatal ? 1 : (b.health - b.damage) / 100, 1e-6f);
}

// The rows are a hit that lands exactly on zero, one that leaves 0.01, one that overshoots to -15,
// and a fatal one from less than a single point of health.
INSTANTIATE_TEST_SUITE_P(Blows, FatalDamageTest,
                         ::testing::Values(Blow{30, 30, true}, Blow{30, 29.99f, false}, Blow{30, 45, true},
                                           Blow{0.5f, 0.5f, true}));

// Follows all three lives in one game. Each of the first two losses runs the same timeline: sound
// at 1 s, hearts hidden at 3 s, ship back at 3.5 s. Each moment is bracketed by a check 0.05 s
// before and one 0.05 s after, so the advance calls add up and changing one shifts all the later
// ones. The third loss skips the announcement and resets the ship for a new game.
TEST_F(PlayerDamageTest, TwoLivesAreAnnouncedAndContinuedAndTheThirdEndsTheGame) {
    PlayerController& ship = *rig.ship;
    for (const char* label : {"x2", "x1"}) {
        SCOPED_TRACE(label);
        // The first loss comes with both weapons in use; the second with the shield up but
        // knocked out, which only the continue brings back (a hidden shield's timer stands still).
        const bool armed = std::string(label) == "x2";
        GameObject& enemy = rig.addEnemy({20, 110, 0}).gameObject();
        if (armed) {
            holdButtons();
            world.frames(1);
            ASSERT_TRUE(rig.fireButton->isPressed() && rig.laserButton->isPressed() &&
                        rig.beam->activeSelf());
        } else {
            // The knock-out would last one second, yet the shield object is hidden straight
            // afterwards. The collider and renderer checks after the continue therefore prove that
            // the continue itself switches them on.
            rig.shield->disableShield();
        }
        // Counted anew in each round, since explosions of earlier rounds may still be in the
        // scene; the check is for exactly one more.
        const int explosions = rig.spawned(poolTags::Explosion);
        fatalHit();

        EXPECT_FALSE(ship.alive());
        EXPECT_TRUE(ship.inGame());
        EXPECT_EQ(rig.livesLabel->text(), label);
        EXPECT_TRUE(heartsShown());
        EXPECT_FALSE(rig.shipModel->enabled());
        EXPECT_FALSE(rig.afterBurner->activeSelf());
        EXPECT_FALSE(rig.ship->wiring.shieldObject->activeSelf()) << "the shield goes with the ship";
        EXPECT_FALSE(rig.beam->activeSelf());
        EXPECT_FALSE(rig.fireButton->isPressed());
        EXPECT_FALSE(rig.laserButton->isPressed());
        EXPECT_EQ(rig.spawned(poolTags::Explosion), explosions + 1);
        EXPECT_FALSE(enemy.activeSelf()) << "the sky is cleared";
        EXPECT_TRUE(rig.spawner->enemiesInScene().empty());
        // The refill happens at the moment of the loss, not at the continue 3.5 s later.
        EXPECT_FLOAT_EQ(ship.currentHealth(), 100);
        EXPECT_TRUE(rig.spawner->inPause());
        EXPECT_TRUE(rig.joystick->gameObject().activeSelf()) << "the controls stay";
        // Both keys go up before the ship returns, so neither is still held when the next round
        // begins.
        releaseButtons();

        world.advance(0.95f);
        EXPECT_FALSE(rig.hearts->audioSource()->isPlaying());
        world.advance(0.1f);
        EXPECT_TRUE(rig.hearts->audioSource()->isPlaying());
        // Which of the two clips plays isn't fixed, so either is accepted;
        // EveryLostLifeClipIsDrawn checks that both turn up.
        EXPECT_TRUE(rig.hearts->audioSource()->clip == rig.lostLifeSound.get() ||
                    rig.hearts->audioSource()->clip == rig.otherLostLifeSound.get());
        world.advance(1.9f); // 2.95 s
        EXPECT_TRUE(heartsShown());
        world.advance(0.1f);
        EXPECT_FALSE(heartsShown());
        world.advance(0.4f); // 3.45 s
        EXPECT_FALSE(ship.alive());
        EXPECT_TRUE(rig.spawner->inPause());
        world.advance(0.1f);
        EXPECT_TRUE(ship.alive());
        EXPECT_FALSE(rig.spawner->inPause());
        EXPECT_TRUE(rig.ship->wiring.shieldObject->activeSelf());
        EXPECT_TRUE(rig.shield->wiring.collider->enabled());
        EXPECT_TRUE(rig.shield->wiring.meshRenderer->enabled());
        EXPECT_TRUE(rig.afterBurner->activeSelf());
        EXPECT_TRUE(rig.shipModel->enabled());
        // The announcement has to be over by now: a routine still waiting could continue the game
        // a second time.
        EXPECT_EQ(rig.hearts->runningRoutineCount("ContinueGame"), 0);
    }

    const int explosions = rig.spawned(poolTags::Explosion);
    // Takes the last life. The label still changes to x0, but the hearts stay hidden and the ship
    // leaves the game at once.
    fatalHit();
    EXPECT_EQ(rig.livesLabel->text(), "x0");
    EXPECT_FALSE(heartsShown());
    EXPECT_EQ(rig.hearts->runningRoutineCount("ContinueGame"), 0) << "no announcement";
    EXPECT_EQ(rig.spawned(poolTags::Explosion), explosions + 1);
    EXPECT_FALSE(ship.inGame());
    // After a game over the ship counts as alive again, with full health. Code that needs to know
    // whether a game is running has to ask inGame, not alive.
    EXPECT_TRUE(ship.alive());
    EXPECT_FLOAT_EQ(ship.currentHealth(), 100);
    EXPECT_FLOAT_EQ(ship.healthPercent(), 1);
    EXPECT_FALSE(rig.spawner->inGame());
    EXPECT_TRUE(rig.gameOverScreen->activeSelf());
    EXPECT_TRUE(rig.playButton->gameObject().activeSelf());
    EXPECT_FALSE(ship.lockedOnEnemy());
    // Hidden and shown again by the reset: the joystick and the unlocked buttons are there.
    EXPECT_TRUE(rig.joystick->gameObject().activeSelf());
    EXPECT_TRUE(rig.fireButton->gameObject().activeSelf());
    EXPECT_TRUE(rig.laserButton->gameObject().activeSelf());
    EXPECT_FALSE(rig.shipModel->enabled());
    // The ship model alone lags behind the reset: still hidden at 0.95 s, visible at 1.05 s.
    world.advance(0.95f);
    EXPECT_FALSE(rig.shipModel->enabled());
    world.advance(0.1f);
    EXPECT_TRUE(rig.shipModel->enabled()) << "the model is back a second after the game over";
    EXPECT_FALSE(rig.spawner->inPause());
}

// world.advance counts real seconds while the announcement waits in game time. After 8.7 s only
// 8.7 x 0.4 = 3.48 s of game time have passed; after 8.8 s it is 3.52, just beyond the 3.5 needed.
TEST_F(PlayerDamageTest, SlowMotionStretchesTheAnnouncement) {
    Time::setTimeScale(0.4f);
    fatalHit();
    world.advance(8.7f);
    EXPECT_FALSE(rig.ship->alive());
    EXPECT_TRUE(rig.spawner->inPause());
    world.advance(0.1f);
    EXPECT_TRUE(rig.ship->alive()) << "3.5 s of game time are 8.75 real seconds at 0.4";
    EXPECT_FALSE(rig.spawner->inPause());
}

TEST_F(PlayerDamageTest, AHitDuringTheHitSoundShakesAndJoltsWithoutRestartingIt) {
    rig.ship->takeDamage(1);
    EXPECT_TRUE(rig.hitSound->isPlaying());
    world.advance(0.2f);
    const float playedFor = rig.hitSound->time();
    // The sound must be well under way, otherwise a restart from zero would look the same as no
    // restart.
    ASSERT_GT(playedFor, 0.1f);
    const int shakes = rig.shaker->activeShakes();
    const float distortion = rig.rings->distortion();

    // No frame runs between this hit and the checks, so the playing time can change only through a
    // restart, and the extra shake and distortion come from this hit alone.
    rig.ship->takeDamage(1);
    EXPECT_FLOAT_EQ(rig.hitSound->time(), playedFor) << "not restarted";
    EXPECT_EQ(rig.shaker->activeShakes(), shakes + 1);
    // The size of the jolt isn't pinned down: any rise from 0.5 to 1 passes.
    EXPECT_GE(rig.rings->distortion() - distortion, 0.5f);
    EXPECT_LE(rig.rings->distortion() - distortion, 1.f);

    world.advance(0.4f); // the half-second clip is over
    ASSERT_FALSE(rig.hitSound->isPlaying());
    rig.ship->takeDamage(1);
    EXPECT_TRUE(rig.hitSound->isPlaying());
}

class PoisonTest : public PlayerDamageTest, public ::testing::WithParamInterface<int> {};

// Poison takes a fixed amount per frame, not per second, so its total depends on the frame rate.
// One frame changes the health by 0.3/60 - 0.06 = -0.055 at 60 fps and by 0.3/30 - 0.06 = -0.05 at
// 30 fps. The frame in which the timer runs out still takes its hit, as the check inside the loop
// covers that one too.
TEST_P(PoisonTest, PoisonHurtsEveryFrameUntilItsTimerEnds) {
    const int fps = GetParam();
    const float frame = 1.f / static_cast<float>(fps);
    PlayerController& ship = *rig.ship;
    // From 90 the health neither reaches zero nor climbs past 100, where regeneration would stop,
    // so each frame's change stays predictable.
    ship.setHealth(90);
    ship.poisonDamage(2, 0.06f);
    EXPECT_TRUE(rig.poisonCloud->activeSelf());
    int frames = 0;
    // The limit of 400 frames keeps a poison that never ends from hanging the test; the longest
    // case needs 120.
    while (ship.poisoned() && frames < 400) {
        const float before = ship.currentHealth();
        world.frames(1, fps);
        ++frames;
        // Regeneration, then a full poison hit, whatever the frame's length.
        EXPECT_NEAR(ship.currentHealth() - before, 0.3f * frame - 0.06f, 1e-4f);
        // Asked again because the frame just run may have ended the poison and hidden the cloud,
        // which then has no ship to follow.
        if (ship.poisoned()) {
            EXPECT_LT(math::distance(rig.poisonCloud->transform().position(), ship.transform().position()),
                      1e-4f);
        }
    }
    // At 60 fps: 120 x 0.06 = 7.2 points; at 30 fps half of it.
    EXPECT_EQ(frames, 2 * fps);
    EXPECT_FALSE(rig.poisonCloud->activeSelf());
    const float after = ship.currentHealth();
    world.frames(1, fps);
    EXPECT_NEAR(ship.currentHealth() - after, 0.3f * frame, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PoisonTest, ::testing::Values(60, 30));

// Each poisonDamage call starts its own timer and leaves the earlier ones running, and whichever
// runs out first ends the poison then active. The timers end at 2 s and 4 s, so the third poison,
// given at 3 s for ten seconds, lasts about one.
TEST_F(PlayerDamageTest, ASecondPoisonReplacesTheDamageAndEitherTimerEndsIt) {
    PlayerController& ship = *rig.ship;
    ship.setHealth(90);
    ship.poisonDamage(2, 0.06f);
    world.advance(1);
    ship.poisonDamage(3, 0.12f); // ends 4 s after the first
    float before = ship.currentHealth();
    world.frames(1);
    // Replaced, not added: the frame costs 0.12 - 0.005 = 0.115 points, where a sum of both
    // poisons would cost 0.175.
    EXPECT_NEAR(ship.currentHealth() - before, 0.3f * kFrame - 0.12f, 1e-4f);

    world.advance(0.9f);
    EXPECT_TRUE(ship.poisoned());
    world.advance(0.1f + kFrame);
    EXPECT_FALSE(ship.poisoned()) << "the first timer ends the poison";
    EXPECT_FALSE(rig.poisonCloud->activeSelf());

    world.advance(1);
    ship.poisonDamage(10, 0.06f); // at 3 s
    world.advance(0.9f);
    EXPECT_TRUE(ship.poisoned());
    world.advance(0.1f + kFrame);
    EXPECT_FALSE(ship.poisoned()) << "the second timer, still running, ends the third poison";
    // Health that rises again shows that the damage has stopped along with the flag.
    before = ship.currentHealth();
    world.frames(1);
    EXPECT_GT(ship.currentHealth(), before);
}

// The poison timer keeps running after the game over, but the damage belongs to the ship's cycle,
// which is skipped outside a game. The health therefore stays at 100 while the cloud remains until
// its 3 s are up.
TEST_F(PlayerDamageTest, AGameOverWhilePoisonedTakesNoPoisonDamageButKeepsTheCloud) {
    // With a single life left, the next fatal hit is the game over.
    rig.hearts->setLives(1);
    rig.ship->poisonDamage(3, 0.5f);
    world.frames(1);
    fatalHit();
    ASSERT_FALSE(rig.ship->inGame());
    world.advance(2);
    EXPECT_FLOAT_EQ(rig.ship->currentHealth(), 100);
    EXPECT_TRUE(rig.poisonCloud->activeSelf());
    world.advance(1);
    EXPECT_FALSE(rig.poisonCloud->activeSelf());
}

// Knocking the shield out switches off its collider and renderer but leaves the object active, so
// both its rotation and its one-second timer go on. Half a second at 80 degrees a second gives the
// expected 40 degrees.
TEST_F(PlayerDamageTest, AKnockedOutShieldReturnsAfterOneSecondAndKeepsTurning) {
    Shield& shield = *rig.shield;
    EXPECT_FLOAT_EQ(shield.speed(), 80);
    const Quaternion start = shield.transform().localRotation();
    shield.disableShield();
    EXPECT_FALSE(shield.wiring.collider->enabled());
    EXPECT_FALSE(shield.wiring.meshRenderer->enabled());
    world.advance(0.5f);
    EXPECT_LT(math::angle(shield.transform().localRotation(), start * math::euler(40, 0, 0)), 0.1f)
        << "80 degrees a second about its own x axis";
    EXPECT_TRUE(shield.shieldDisabled());
    world.advance(0.45f);
    EXPECT_FALSE(shield.wiring.collider->enabled());
    world.advance(0.1f);
    EXPECT_FALSE(shield.shieldDisabled());
    EXPECT_TRUE(shield.wiring.collider->enabled());
    EXPECT_TRUE(shield.wiring.meshRenderer->enabled());
}

// Calls the hearts directly, without hurting the ship. If both clips are equally likely, 24 draws
// miss one of them about once in eight million runs.
TEST_F(PlayerDamageTest, EveryLostLifeClipIsDrawn) {
    // Every clip the scene gives can play, the last one of the list included.
    std::set<const AudioClip*> heard;
    for (int loss = 0; loss < 24; ++loss) {
        // Refilling the lives first keeps each loss from being the last; subtractOneLife returns
        // false as long as lives remain.
        rig.hearts->restoreLives();
        ASSERT_FALSE(rig.hearts->subtractOneLife());
        world.advance(1.05f);
        ASSERT_TRUE(rig.hearts->audioSource()->isPlaying());
        heard.insert(rig.hearts->audioSource()->clip);
        // Brings the round to 3.55 s, past the end of the announcement, so rounds don't overlap.
        world.advance(2.5f);
    }
    // Comparing whole sets also rules out a null or foreign clip.
    EXPECT_EQ(heard, (std::set<const AudioClip*>{rig.lostLifeSound.get(), rig.otherLostLifeSound.get()}));
}

TEST_F(PlayerDamageTest, EveryLostLifeIsFeltAndAHitThatLeavesItIsNot) {
    // Handed to nobody: constructing it is enough for the pulses to be recorded, so it has to
    // exist before the first hit.
    test::RecordingVibration vibration;
    rig.ship->takeDamage(10);
    EXPECT_TRUE(vibration.pulses.empty());
    for (int loss = 1; loss <= 3; ++loss) {
        fatalHit();
        ASSERT_EQ(vibration.pulses.size(), static_cast<std::size_t>(loss));
        // Four seconds outlast the 3.5 s announcement, so the ship is alive again before the next
        // fatal hit.
        world.advance(4);
    }
    EXPECT_EQ(rig.hearts->lives(), 0) << "the last one too";
    EXPECT_LE(vibration.pulses[0].seconds, 0.3f) << "a short pulse";
}

// Uses Life on a bare object, with no ship involved. takeDamage returns whether the object is
// still alive: 50 - 20 leaves 30, or 0.6 of the maximum, and a further 30 gives false.
TEST_F(PlayerDamageTest, LifeCountsDownToFalseAndResets) {
    Life& life = world.scene().createObject("Crate").addComponent<Life>();
    life.tuning.maxHealth = 50;
    // The maximum was changed after the component was created, so the health has to be filled
    // again to start from 50.
    life.resetLife();
    EXPECT_TRUE(life.takeDamage(20));
    EXPECT_FLOAT_EQ(life.getPercent(), 0.6f);
    EXPECT_FLOAT_EQ(life.healthPercent(), 0.6f);
    EXPECT_FALSE(life.takeDamage(30)) << "exactly zero is dead";
    // The second of these hits is negative and would add health; it must not bring a dead object
    // back. Only resetLife does that.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(life.takeDamage(i == 1 ? -5.f : 1.f)) << "hit " << i;
    EXPECT_FALSE(life.alive());
    life.resetLife();
    EXPECT_TRUE(life.alive());
    EXPECT_FLOAT_EQ(life.currentHealth(), 50);
    EXPECT_TRUE(life.takeDamage(1));
}

} // namespace
} // namespace ob::game
