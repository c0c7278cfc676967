// The nuclear bomb in the real "Game" scene: only the ship detonates it, the slow motion eases
// back over the blast, the shock wave hurts enemies every physics step, and a bomb that leaves
// (uncollected, or switched off mid-blast) gives back normal time and a whole bomb.
#include "game/powerups/NuclearBomb.h"

#include "PowerUpScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Flashes.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/RecordingVibration.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Counts the physics steps of the scene it sits in.
class StepCounter : public Component {
public:
    // Counting the real steps lets a test compare damage with what physics did, instead of working
    // it out from frames and a changing time scale.
    void onPhysicsStep() override { ++steps; }
    int steps = 0;
};

class NuclearBombTest : public ::testing::Test {
protected:
    NuclearBomb& bombAt(const Vector3& at) { return game.spawnBomb(at); }
    // The pool hands its copies out in turn: this one comes back within as many spawns as it has.
    NuclearBomb& sameBombAgain(const NuclearBomb& bomb, const Vector3& at) {
        // Each wrong copy is switched off at once, so the pool rotates instead of growing. The
        // wanted bomb must already be inactive: if it were busy at the head, new copies would be
        // added without end and the loop would never meet it.
        for (;;) {
            NuclearBomb& next = bombAt(at);
            if (&next == &bomb) return next;
            next.gameObject().setActive(false);
        }
    }
    // Drops a bomb on the ship and lets the contact detonate it.
    NuclearBomb& detonate() {
        NuclearBomb& bomb = bombAt(game.shipPosition());
        // A contact is reported by a physics step, and a frame need not contain one, so up to ten
        // frames are allowed. Stopping at the first detonating frame shows callers the blast near
        // its start; they must still check detonating(), since the loop can run out.
        for (int i = 0; i < 10 && !bomb.detonating(); ++i)
            game.world.frames(1);
        return bomb;
    }

    PowerUpScene game;
};

TEST_F(NuclearBombTest, OnlyTheShipsControllerDetonatesIt) {
    GameObject& stranger = game.world.scene().createObject("Stranger");
    // Kinematic, so neither gravity nor the contact moves it off the bomb it overlaps.
    stranger.addComponent<Rigidbody>().isKinematic = true;
    stranger.addComponent<BoxCollider>().size = {3, 3, 3};
    stranger.transform().setPosition({20, 110, 0});
    NuclearBomb& bomb = bombAt({20, 110, 0});
    game.world.frames(6);
    EXPECT_FALSE(bomb.detonating());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // Given back to its pool, so that the second half has a single bomb in play.
    bomb.gameObject().setActive(false);

    NuclearBomb& hit = detonate();
    ASSERT_TRUE(hit.detonating());
    EXPECT_TRUE(hit.wiring.child->activeSelf()) << "the shock wave is on";
    // The bomb object itself stays active while the blast runs; only its mesh and collider go off,
    // so it is unseen and cannot be touched again.
    EXPECT_FALSE(hit.meshRenderer()->enabled());
    EXPECT_FALSE(hit.collider()->enabled());
    EXPECT_TRUE(hit.wiring.blastSound->isPlaying());
    EXPECT_TRUE(hit.wiring.waveSound->isPlaying());
    EXPECT_NE(hit.wiring.blastSound->clip, hit.wiring.waveSound->clip);
}

// The wave lights up half the screen at once: drawn at the flash strength of the moment it goes off.
TEST_F(NuclearBombTest, TheShockWaveIsDrawnAtTheFlashStrength) {
    for (const float strength : {1.f, 0.35f}) {
        // Set before the blast, because the wave takes its colour as it goes off. The strength
        // scales red, green and blue but not alpha: 0.35 gives (0.35, 0.35, 0.35, 1).
        Flashes::setStrength(strength);
        NuclearBomb& bomb = detonate();
        ASSERT_TRUE(bomb.detonating());
        const auto* wave = bomb.wiring.child->getComponent<MeshRenderer>();
        ASSERT_NE(wave, nullptr);
        ASSERT_NE(wave->sharedMaterial(), nullptr);
        EXPECT_EQ(wave->sharedMaterial()->color(), Color(strength, strength, strength, 1));
        // Switching the bomb off ends its blast and gives back normal time, so the next strength
        // starts from the same state.
        bomb.gameObject().setActive(false);
    }
    // The strength is global and outlives the fixture, so it is put back for the tests that
    // follow.
    Flashes::setStrength(1);
}

TEST_F(NuclearBombTest, TheBlastIsFeltOnceWhenItGoesOff) {
    test::RecordingVibration vibration;
    NuclearBomb& bomb = bombAt({20, 110, 0});
    game.world.frames(6);
    EXPECT_TRUE(vibration.pulses.empty()) << "a bomb nobody touched";
    bomb.gameObject().setActive(false);
    ASSERT_TRUE(detonate().detonating());
    // Five seconds leave room for a repeated pulse to show up, so the count of one covers the
    // blast's course and not just its first frame.
    game.world.advance(5);
    ASSERT_EQ(vibration.pulses.size(), 1u);
    EXPECT_LE(vibration.pulses[0].seconds, 0.5f) << "a short pulse";
}

TEST_F(NuclearBombTest, TheBlastEasesTimeBackAndEndsInItsPool) {
    NuclearBomb& bomb = bombAt({20, 60, 0});
    // The contact, as the physics step reports it, then a frame of 0.04 s of game time.
    bomb.onTriggerEnter(game.shipBody());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    // frame() takes real seconds: 0.1333 s at a scale of 0.3 is 0.04 s of game time.
    game.world.frame(0.04f / 0.3f);
    // The scale gains 0.205 in this frame while the pitch still reads 0.3, so the sound runs one
    // frame behind the time scale.
    EXPECT_NEAR(Time::timeScale(), 0.505f, 1e-5);
    EXPECT_NEAR(bomb.wiring.blastSound->pitch, 0.3f, 1e-5)
        << "the pitch follows the time scale of the frame's start";
    const Vector3 restingAt = bomb.transform().position();
    game.world.advance(2);
    EXPECT_EQ(bomb.transform().position(), restingAt) << "a detonating bomb stays put";
    // The easing slows down as it goes: the first 0.13 s gained 0.205, yet two more seconds have
    // not reached 1. Normal speed comes back exactly only when the blast ends.
    EXPECT_GT(Time::timeScale(), 0.6f);
    EXPECT_LT(Time::timeScale(), 1);
    game.world.advance(4);
    EXPECT_FALSE(bomb.gameObject().activeSelf());
    EXPECT_FALSE(bomb.detonating());
    EXPECT_FALSE(bomb.wiring.child->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    NuclearBomb& again = sameBombAgain(bomb, {20, 60, 0});
    EXPECT_TRUE(again.meshRenderer()->enabled());
    EXPECT_TRUE(again.collider()->enabled());
    // The count must be back at 0, or time left over from this blast would carry into the bomb's
    // next one.
    EXPECT_EQ(again.nextHide(), 0);
}

TEST_F(NuclearBombTest, TheShockWaveTakesFiveAPhysicsStepFromEveryEnemyInsideEvenShielded) {
    auto& counter = game.world.scene().createObject("Counter").addComponent<StepCounter>();
    GameObject& object = game.spawn(poolTags::Enemy, {0, 0, 0});
    Enemy* found = object.getComponent<Enemy>();
    ASSERT_NE(found, nullptr);
    Enemy& enemy = *found;
    enemy.setEnemyType(Enemy::EnemyType::shielder);
    enemy.tuning.maxHealth = 1000;
    // At 5 a step, 1000 health lasts 200 steps, so the enemy cannot die while the damage is being
    // measured.
    enemy.setHealth(1000);
    NuclearBomb& bomb = detonate();
    ASSERT_TRUE(bomb.detonating());
    object.transform().setPosition(bomb.transform().position() + Vector3(12, 0, 0));
    // Two frames let physics find the enemy inside the wave. Health and step count are then read
    // at the same moment, so both differences cover the same steps.
    game.world.frames(2);
    const float before = enemy.currentHealth();
    const int steps = counter.steps;
    game.world.frames(20);
    const int stepped = counter.steps - steps;
    // Without this guard a run with no steps would pass as 0 == 0; slowed time makes steps rarer
    // per frame. Seven steps, for example, must cost exactly 35.
    ASSERT_GT(stepped, 2);
    EXPECT_FLOAT_EQ(before - enemy.currentHealth(), 5.f * static_cast<float>(stepped));
}

TEST_F(NuclearBombTest, AnUncollectedBombLeavesBelowMinusSixtyAndIsReusedRatherThanGrown) {
    const std::size_t copies =
        ObjectPooler::Instance->poolsByTag().find(poolTags::NuclearBomb)->second.size();
    for (int i = 0; i < 3; ++i) {
        NuclearBomb& bomb = bombAt({40, 60, 0});
        // Pickups drift 12 units a second, so the 100 units from 40 to -60 take about 8.3 s. Nine
        // seconds bring each bomb home before the next request, which would otherwise find it busy
        // and could grow the pool.
        game.world.advance(9);
        EXPECT_FALSE(bomb.gameObject().activeSelf());
    }
    EXPECT_EQ(ObjectPooler::Instance->poolsByTag().find(poolTags::NuclearBomb)->second.size(), copies);
}

TEST_F(NuclearBombTest, ABombSwitchedOffMidBlastGivesBackNormalTimeAndComesBackWhole) {
    NuclearBomb& bomb = detonate();
    game.world.advance(0.5f);
    // Makes sure that time is still slowed; if the blast were already over, the checks below would
    // prove nothing.
    ASSERT_LT(Time::timeScale(), 1);
    bomb.gameObject().setActive(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(bomb.detonating());
    // A few more frames show that the switched-off bomb no longer drives the time scale.
    game.world.frames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    // It has to be the very same copy: another one never went off and would be whole anyway.
    NuclearBomb& again = sameBombAgain(bomb, {40, 60, 0});
    EXPECT_FALSE(again.wiring.child->activeSelf()) << "the wave does not come out with it";
    EXPECT_TRUE(again.meshRenderer()->enabled());
    EXPECT_EQ(again.nextHide(), 0);
}

TEST_F(NuclearBombTest, ABlastOfNoLengthEndsAtItsFirstFrame) {
    NuclearBomb& bomb = bombAt({20, 60, 0});
    // Set before the contact, so the blast starts with no time to run. A single frame must then
    // both put the bomb away and lift the time scale from its slowed value to 1.
    bomb.tuning.realtimeDuration = 0;
    bomb.onTriggerEnter(game.shipBody());
    game.world.frames(1);
    EXPECT_FALSE(bomb.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// A plain TEST, because the fixture's scene has every information flag set; here they must be
// unset for the panel to appear.
TEST(NuclearBombFirstTimeTest, TheFirstBombClaimsItsFlagAndShowsItsPanelWhetherOrNotCollected) {
    PowerUpScene game(false);
    game.spawn(poolTags::NuclearBomb, {40, 60, 0});
    EXPECT_EQ(load(keys::firstBomb), 1);
    EXPECT_TRUE(ObjectsInformation::Instance->hintPanels()[8]->visible);
    ObjectsInformation::Instance->hideInformation();
    // Nine seconds carry the bomb below -60, so the second request comes after an uncollected
    // first one and finds the flag already written.
    game.world.advance(9);
    game.spawn(poolTags::NuclearBomb, {40, 60, 0});
    EXPECT_FALSE(ObjectsInformation::Instance->hintPanels()[8]->visible);
}

} // namespace
} // namespace ob::game
