// The sponsor card over the real "Game" scene at game over, driven by the autoplayer as a player
// would: it opens three seconds after the last life, keeps the start key from the scene while it
// is up, and once skipped the hint is back and a new game starts.
#include "app/Autoplayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/menus/PlayButton.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/services/AdManager.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/SponsorCard.h"
#include "scenes/SponsorCardLook.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

class SponsorCardInGameTest : public ::testing::Test {
protected:
    SponsorCardInGameTest() {
        Advertising::setService(&card);
        world.loadGame();
        world.frames(2);
    }
    ~SponsorCardInGameTest() override { Advertising::setService(nullptr); }

    void gameOver() {
        world.startGame();
        PlayerHearts::Instance->setLives(1);
        PlayerController::Instance->takeDamage(10 * PlayerController::maxHealth);
    }

    SponsorCardService card{scenes::buildSponsorCard};
    test::GameWorld world;
};

TEST_F(SponsorCardInGameTest, TheStartKeyWaitsForTheCardAndAGameStartsOnceItIsSkipped) {
    gameOver();
    world.advance(3.1f);
    ASSERT_NE(card.openCard(), nullptr) << "the card opens three seconds after the game over";
    EXPECT_EQ(card.openCard()->placement(), "video");

    // The start button's Enter, pressed while the card is up, reaches nothing below it.
    world.holdKey(Key::Enter);
    world.frames(3);
    world.holdKey(Key::Enter, false);
    world.frames(3);
    EXPECT_FALSE(PlayerController::Instance->inGame());
    ASSERT_NE(card.openCard(), nullptr) << "nor does it close the card before its count ends";

    app::Autoplayer autoplayer;
    world.engine().addSystem(autoplayer);
    world.advance(1);
    EXPECT_EQ(card.openCard(), nullptr) << "the autoplayer skips a game-over card";
    EXPECT_TRUE(AdManager::Instance->wiring.tapToStart->activeSelf());
    EXPECT_FALSE(AdManager::Instance->wiring.adHelpsUsNotice->activeSelf());
    world.advance(2);
    EXPECT_TRUE(PlayerController::Instance->inGame()) << "and goes on to start a new game";
    world.engine().removeSystem(autoplayer);
    for (Key key : {Key::Enter, Key::Escape, Key::W, Key::S, Key::Space, Key::L})
        Input::setKey(key, false);

    const app::Autoplayer::Summary& counted = autoplayer.summary();
    EXPECT_EQ(counted.adsShown, 1);
    EXPECT_EQ(counted.adsSkipped, 1);
    EXPECT_EQ(counted.adsFinished, 0);
    EXPECT_NE(autoplayer.summaryLine().find("ads 1 shown 0 finished 1 skipped"), std::string::npos)
        << autoplayer.summaryLine();
}

} // namespace
} // namespace ob::game
