// The ship in the real "Game" scene: started by a tap on the start button, flown with the real
// joystick, and taken through three lost lives, a game over and a new game.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/audio/MusicController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/PlayButton.h"
#include "game/player/BulletShoot.h"
#include "game/player/Laser.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/player/ShootLaser.h"
#include "game/saved/SavedKeys.h"
#include "platform/controls/FixedJoystick.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Plays the full game scene from the outside: taps and keys go in, and the checks read the ship
// and the other scene objects through their shared instances. Each test starts from a loaded scene
// that has run ten frames. Loading again replaces the ship, so the fixture's pointer must be
// fetched anew, as the laser helper does. A life is lost by dealing exactly the health that is
// left, and 3.6 seconds are then run to see the ship back. When a test ends, its log must hold no
// warnings or errors.
class ShipInGameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.loadGame();
        world.frames(10);
        ship = PlayerController::Instance;
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(PlayerHearts::Instance, nullptr);
        ASSERT_NE(PlayerHearts::Instance->wiring.text, nullptr);
    }
    void TearDown() override {
        EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
        EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
    }
    void tapStartButton() {
        const UiRect* rect = PlayButton::Instance->gameObject().getComponent<UiRect>();
        // An ASSERT in a helper leaves just the helper; the calling test goes on and then fails
        // where it expects a started game.
        ASSERT_NE(rect, nullptr);
        world.tap(rect->screenCenter());
    }
    // The laser as the scene builds it, unlocked by an earlier game.
    Laser* unlockedLaser() {
        // Saved before the scene is loaded again, because the scene SetUp built came from a store
        // without the unlock.
        save(keys::unlockLaser, 1);
        world.loadGame();
        world.frames(10);
        ship = PlayerController::Instance;
        world.startGame();
        // Null if the beam object carries no Laser, so a caller that uses the result has to check
        // it.
        return ship->wiring.laser->getComponent<Laser>();
    }
    const std::string& livesLabel() const { return PlayerHearts::Instance->wiring.text->text(); }
    // Takes whatever health is left, so it stays fatal at any level.
    void fatalHit() { ship->takeDamage(ship->currentHealth()); }

    test::GameWorld world;
    PlayerController* ship = nullptr;
};

TEST_F(ShipInGameSceneTest, ATapOnTheStartButtonStartsAGameFlownWithTheJoystick) {
    EXPECT_FALSE(FixedJoystick::Instance->gameObject().activeSelf());
    tapStartButton();
    EXPECT_TRUE(ship->inGame());
    EXPECT_FALSE(PlayButton::Instance->gameObject().activeSelf());
    EXPECT_TRUE(EnemySpawner::Instance->inGame());
    EXPECT_GE(MusicController::Instance->index(), 1) << "a game track begins";
    EXPECT_TRUE(FixedJoystick::Instance->gameObject().activeSelf());
    // Nothing unlocked yet in a fresh store.
    EXPECT_FALSE(BulletShoot::Instance->gameObject().activeSelf());
    EXPECT_FALSE(ShootLaser::Instance->gameObject().activeSelf());

    const float start = ship->transform().localPosition().y;
    // The climb below is 0.75 high. A start at least 1 under the upper limit keeps that limit from
    // cutting it short.
    ASSERT_LT(start, PlayerController::maxY - 1);
    world.holdKey(Key::W);
    // 0.05 s is three frames at 60 a second, each worth 3 * 5/60 = 0.25 of height.
    world.advance(0.05f);
    world.holdKey(Key::W, false);
    EXPECT_NEAR(ship->transform().localPosition().y - start, 3 * 3 * 5.f / 60, 1e-3f)
        << "three frames of climb";
}

TEST_F(ShipInGameSceneTest, ThreeLostLivesEndTheGameAndANewGameBeginsWithThreeAgain) {
    world.startGame();
    // The first two losses are continued: the label drops within the hit itself, before any frame
    // runs, and the ship is back after 3.6 s.
    for (const char* label : {"x2", "x1"}) {
        fatalHit();
        EXPECT_EQ(livesLabel(), label);
        EXPECT_FALSE(ship->alive());
        world.advance(3.6f);
        EXPECT_TRUE(ship->alive()) << label;
        EXPECT_TRUE(ship->inGame());
    }
    // The third loss ends the game inside the same call. No frame runs before the checks, so the
    // panel, the start button, the spawner and the music must all have switched by then.
    fatalHit();
    EXPECT_EQ(livesLabel(), "x0");
    EXPECT_FALSE(ship->inGame());
    EXPECT_TRUE(PlayButton::Instance->gameObject().activeSelf());
    EXPECT_TRUE(ship->wiring.gameOverPanel->activeSelf());
    EXPECT_FALSE(EnemySpawner::Instance->inGame());
    EXPECT_EQ(MusicController::Instance->index(), 0) << "the menu track is back";
    world.advance(1.5f);

    tapStartButton();
    ASSERT_TRUE(ship->inGame());
    EXPECT_EQ(PlayerHearts::Instance->lives(), 3);
    EXPECT_EQ(livesLabel(), "x3");
    // If the count were restored on the label alone, this hit would end the new game at once.
    fatalHit();
    EXPECT_EQ(livesLabel(), "x2");
    EXPECT_TRUE(ship->inGame()) << "the first loss of the new game is continued";
    world.advance(3.6f);
    EXPECT_TRUE(ship->alive());
}

TEST_F(ShipInGameSceneTest, TheLaserSoundsItsHumAndChargeAndAnEmptyOneFlickersWithoutRestartingTheCharge) {
    Laser* beam = unlockedLaser();
    ASSERT_TRUE(beam && beam->wiring.laser && beam->wiring.loader);
    Laser& laser = *beam;
    world.holdKey(Key::L);
    world.frames(3);
    ASSERT_TRUE(ship->wiring.laser->activeSelf());
    EXPECT_TRUE(laser.wiring.laser->isPlaying()) << "the hum";
    EXPECT_TRUE(laser.wiring.loader->isPlaying()) << "the charge";

    // Held down empty, the beam relights for single frames; the charge sounds at most once.
    ship->setLaserEnergy(0.05f);
    // The first frame spends the small charge and leaves a debt, so the counting starts from a
    // laser that has already run empty.
    world.frames(2);
    int charges = 0, relights = 0;
    bool wasOn = ship->wiring.laser->activeSelf(), wasCharging = laser.wiring.loader->isPlaying();
    for (int i = 0; i < 180; ++i) {
        world.frames(1);
        const bool on = ship->wiring.laser->activeSelf();
        const bool charging = laser.wiring.loader->isPlaying();
        // Adds 1 only in a frame where the beam goes from off to on, so a beam that stays lit is
        // not counted again. The charge sound is counted in the same way.
        relights += on && !wasOn;
        charges += charging && !wasCharging;
        wasOn = on;
        wasCharging = charging;
    }
    EXPECT_GT(relights, 3) << "the empty laser flickers";
    EXPECT_EQ(charges, 0);
    world.holdKey(Key::L, false);
}

TEST_F(ShipInGameSceneTest, AGameOverTurnsTheLaserBeamOff) {
    unlockedLaser();
    for (int life = 0; life < 3; ++life) {
        world.holdKey(Key::L);
        world.frames(3);
        ASSERT_TRUE(ship->wiring.laser->activeSelf()) << life;
        fatalHit();
        // L is let go only after the hit, so each life is lost with the beam lit, and it must be
        // pressed again for the next one.
        world.holdKey(Key::L, false);
        world.advance(3.6f);
    }
    EXPECT_FALSE(ship->inGame());
    EXPECT_FALSE(ship->wiring.laser->activeSelf());
}

} // namespace
} // namespace ob::game
