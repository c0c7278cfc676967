// The timer bars in the real "Game" scene: a run lasts its duration of game time from its first
// pickup, a second pickup re-applies the effect without restarting the count, the end switches
// the effect off, and a run of no length ends at once.
#include "PowerUpScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/powerups/SlowMotionSlider.h"
#include "game/powerups/UnlimitedAmmoSlider.h"
#include "game/powerups/UnlimitedEnergySlider.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob::game {
namespace {

TEST(PowerUpSliderTest, ASecondAmmoPickupRefillsButTheRunEndsTenSecondsAfterTheFirst) {
    PowerUpScene game;
    PlayerController& ship = game.ship();
    UnlimitedAmmoSlider& bar = *UnlimitedAmmoSlider::Instance;
    // Set low first, so that the 30 read below shows a refill and not the starting magazine.
    ship.setBullets(3);
    game.collect(poolTags::AmmoPowerUp);
    ASSERT_TRUE(bar.active());
    EXPECT_TRUE(bar.wiring.icon->activeSelf());
    EXPECT_TRUE(bar.audioSource()->isPlaying());
    EXPECT_TRUE(ship.unlimitedAmmo());
    EXPECT_FLOAT_EQ(ship.fireRate(), 10);
    EXPECT_EQ(ship.remainingBullets(), 30);
    // collect() ran some frames, so part of the run has already passed. Taking it off below brings
    // the count to 6 s whatever the pickup cost.
    const float started = bar.nextHide();

    game.world.advance(6 - started);
    ship.setBullets(12);
    game.collect(poolTags::AmmoPowerUp);
    EXPECT_EQ(ship.remainingBullets(), 30) << "the magazine is full again";
    // A restarted count would be close to 0 here.
    EXPECT_GT(bar.nextHide(), 6) << "the count goes on";
    // The slider shows the share of time left: at a count of 6.1 s it stands at 0.39.
    EXPECT_NEAR(bar.slider()->value(), (10 - bar.nextHide()) / 10, 1e-5);

    // Stops 0.05 s short of the tenth second; the 0.1 s that follow cross it, which pins the end
    // to within a frame or so.
    game.world.advance(10 - bar.nextHide() - 0.05f);
    EXPECT_TRUE(bar.active());
    game.world.advance(0.1f);
    EXPECT_FALSE(bar.active());
    EXPECT_FALSE(ship.unlimitedAmmo());
    EXPECT_FLOAT_EQ(ship.fireRate(), 5);
    EXPECT_EQ(bar.slider()->value(), 0);
    EXPECT_EQ(bar.nextHide(), 0);
    EXPECT_FALSE(bar.wiring.icon->activeSelf());

    // The next run counts a full ten seconds again.
    bar.enable(10, SpecialType::UnlimitedAmmo);
    // Time left from the first run would end this one early, so it must still be on at 9.9 s and
    // off at 10.05 s.
    game.world.advance(9.9f);
    EXPECT_TRUE(bar.active());
    game.world.advance(0.15f);
    EXPECT_FALSE(bar.active());
}

TEST(PowerUpSliderTest, SlowMotionCountsGameTimeAndStillEndsOnTimeAfterAPanelRestoresNormalSpeed) {
    // The panels must be in the scene, since one of them is shown below; with all flags set they
    // would be gone.
    PowerUpScene game(false);
    SlowMotionSlider& bar = *SlowMotionSlider::Instance;
    bar.enable(10, SpecialType::SlowMotion);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    game.world.advance(8); // real seconds: four of game time
    EXPECT_NEAR(bar.nextHide(), 4, 0.05f);
    // A panel slides in, then its close button restores normal speed while the bar runs on.
    ObjectsInformation::Instance->showBombInformation();
    game.world.advance(1);
    ObjectsInformation::Instance->hideInformation();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // Read from the bar and not worked out, because the second spent under the panel need not
    // count as a full second of game time. With the scale at 1 again, the time left equals real
    // seconds.
    const float left = 10 - bar.nextHide();
    game.world.advance(left - 0.05f);
    EXPECT_TRUE(bar.active());
    // The bar must not apply its 0.5 again on later frames, or it would undo the speed the panel
    // restored.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    game.world.advance(0.1f);
    EXPECT_FALSE(bar.active());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST(PowerUpSliderTest, UnlimitedEnergyKeepsTheLaserFullAndEndsWithItFull) {
    PowerUpScene game;
    PlayerController& ship = game.ship();
    ship.setLaserEnergy(20);
    game.collect(poolTags::EnergyPowerUp);
    UnlimitedEnergySlider& bar = *UnlimitedEnergySlider::Instance;
    ASSERT_TRUE(bar.active());
    EXPECT_TRUE(ship.unlimitedEnergy());
    EXPECT_FLOAT_EQ(ship.remainingLaserEnergy(), 100);
    ship.setLaserEnergy(40);
    game.collect(poolTags::EnergyPowerUp);
    EXPECT_FLOAT_EQ(ship.remainingLaserEnergy(), 100) << "a second pickup applies the effect again";
    // Lowered with no third pickup to follow, so the 100 read below has to come from the run or
    // its end.
    ship.setLaserEnergy(55);
    game.world.advance(10.1f);
    EXPECT_FALSE(bar.active());
    EXPECT_FALSE(ship.unlimitedEnergy());
    EXPECT_FLOAT_EQ(ship.remainingLaserEnergy(), 100);
}

TEST(PowerUpSliderTest, ARunOfNoLengthEndsAtOnce) {
    PowerUpScene game;
    struct Case {
        PowerUpSlider* bar;
        SpecialType type;
        float duration;
    };
    // Zero and a negative length are both covered, because either must count as a run that is
    // already over.
    for (const Case& c : {Case{SlowMotionSlider::Instance, SpecialType::SlowMotion, 0},
                          Case{UnlimitedAmmoSlider::Instance, SpecialType::UnlimitedAmmo, -1},
                          Case{UnlimitedEnergySlider::Instance, SpecialType::UnlimitedEnergy, 0}}) {
        // Called directly and checked before any frame, so the run has to end inside enable() and
        // not at the next update.
        c.bar->enable(c.duration, c.type);
        EXPECT_FALSE(c.bar->active());
        game.world.frames(2);
        EXPECT_FALSE(c.bar->active());
        EXPECT_EQ(c.bar->slider()->value(), 0);
        // The share of time left would be 0 / 0 for a length of zero, which gives NaN; this check
        // names that cause if it ever happens.
        EXPECT_FALSE(std::isnan(c.bar->slider()->value()));
    }
    // A bar that ends at once must also leave no effect behind, so the time scale and both
    // unlimited states are read after all three runs.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(game.ship().unlimitedAmmo());
    EXPECT_FALSE(game.ship().unlimitedEnergy());
}

} // namespace
} // namespace ob::game
