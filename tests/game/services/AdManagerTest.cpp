// The game-over advertisement in the real "Game" scene, with the recording advertising service:
// when it is asked for, what its result changes, and the requests and results that are dropped.
#include "game/services/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/menus/PlayButton.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/RecordingAdService.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Plays the real game up to a game over and reads what reached a RecordingAdService installed in
// place of a real one. Tests call gameOver(), move time with frames or advance, and hand back a
// result through ads.answer, whose effects are checked with no further frame. The installed
// service and the time scale are global, so the fixture must put both back or the next test
// inherits them.
class AdManagerTest : public ::testing::Test {
protected:
    // The service goes in before the scene loads, so the initialisation request made as the scene
    // starts is already recorded.
    AdManagerTest() {
        Advertising::setService(&ads);
        world.loadGame();
        world.frames(2);
    }
    // Runs before the members are destroyed, so the service pointer is cleared while ads still
    // exists.
    ~AdManagerTest() override {
        Advertising::setService(nullptr);
        Time::setTimeScale(1);
    }

    // Starts a game and loses its last life at once.
    void gameOver() {
        world.startGame();
        PlayerHearts::Instance->setLives(1);
        PlayerController::Instance->takeDamage(10 * PlayerController::maxHealth);
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_FALSE(PlayerController::Instance->inGame());
    }
    // Looked up through Instance on each call, so after a reload it gives the new scene's object.
    GameObject& tapToStart() { return *AdManager::Instance->wiring.tapToStart; }
    GameObject& thisAdHelpUs() { return *AdManager::Instance->wiring.adHelpsUsNotice; }

    // Declared before world and so destroyed after it: the scene never outlives the service it was
    // started with.
    RecordingAdService ads;
    test::GameWorld world;
};

TEST_F(AdManagerTest, InitialisesOnceWithTheConfiguredIdentifierAndTestMode) {
    ASSERT_EQ(ads.initializations.size(), 1u);
    EXPECT_EQ(ads.initializations[0].gameIdentifier, Advertising::settings().gameIdentifier);
    EXPECT_EQ(ads.initializations[0].testMode, Advertising::settings().testMode);
    EXPECT_TRUE(ads.shows.empty()) << "nothing is shown before a game over";
}

// Frames of 1/64 s add up exactly, so "more than 3 seconds" falls on a known frame.
TEST_F(AdManagerTest, AsksInTheFirstFramePastThreeSecondsOfGameTime) {
    struct Case {
        float timeScale;
        int framesAtThreeSeconds; // 3 s of game time, at 64 real frames per second
    };
    // At scale 1, 192 / 64 = 3 s; at 0.5 each frame adds 1/128 s, so 3 s takes 384 frames.
    for (const Case c : {Case{1, 192}, Case{0.5f, 384}}) {
        SCOPED_TRACE(c.timeScale);
        ads.shows.clear();
        ads.loads.clear();
        gameOver();
        EXPECT_EQ(ads.loads, std::vector<std::string>{"video"}) << "each game over prepares the placement";
        Time::setTimeScale(c.timeScale);
        world.frames(c.framesAtThreeSeconds, 64);
        EXPECT_TRUE(ads.shows.empty()) << "exactly 3 s is not past 3 s";
        world.frames(1, 64);
        EXPECT_EQ(ads.shows, std::vector<std::string>{"video"});
        // 400 frames are 6.25 s, or 3.125 s at half scale: longer than the delay in both cases, so
        // a second request would show.
        world.frames(400, 64);
        EXPECT_EQ(ads.shows.size(), 1u) << "asked once per game over";
        // Closes the open request, so the next round starts with none outstanding.
        ads.answer(ShowResult::Skipped);
        Time::setTimeScale(1);
    }
}

TEST_F(AdManagerTest, TheResultBringsTheStartHintBackAndOnlyAFinishedOneResetsTheTimeScale) {
    struct Case {
        ShowResult result;
        float timeScaleAfter;
    };
    for (const Case c :
         {Case{ShowResult::Finished, 1}, Case{ShowResult::Skipped, 0.5f}, Case{ShowResult::Failed, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Both objects start in the opposite of the expected state, which the previous round's
        // result has already set.
        tapToStart().setActive(false);
        thisAdHelpUs().setActive(true);
        gameOver();
        world.advance(3.1f);
        ASSERT_EQ(ads.openShows(), 1);
        EXPECT_TRUE(thisAdHelpUs().activeInHierarchy()) << "the game-over screen says an ad follows";
        // Neither 0 nor 1, so a reset to 1 can be told from a scale left alone.
        Time::setTimeScale(0.5f);
        ads.answer(c.result);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScaleAfter);
        EXPECT_TRUE(tapToStart().activeSelf());
        EXPECT_FALSE(thisAdHelpUs().activeSelf());
        Time::setTimeScale(1);
    }
}

TEST_F(AdManagerTest, NotReadyShowsNothingAndChangesNothing) {
    ads.ready = false;
    tapToStart().setActive(false); // so that a change would show
    gameOver();
    Time::setTimeScale(0.5f);
    // Even counted at half scale, 8 s make 4 s, past the three-second delay.
    world.advance(8);
    // Proves the delay ran out and readiness was asked; otherwise an empty list of shows would say
    // nothing.
    EXPECT_GE(ads.readyQueries, 1);
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(tapToStart().activeSelf());
    EXPECT_TRUE(thisAdHelpUs().activeSelf());
}

TEST_F(AdManagerTest, ANewGameStartedWithinTheDelayDropsTheAdvertisement) {
    gameOver();
    world.advance(2);
    world.startGame();
    // Seven seconds after the game over, well past the moment the request was due.
    world.advance(5);
    EXPECT_TRUE(ads.shows.empty()) << "no advertisement opens over play";
    EXPECT_EQ(ads.readyQueries, 0);
}

TEST_F(AdManagerTest, AnAdvertisementThatNeverAnswersLeavesTimeAndTheStartButtonAsTheyWere) {
    gameOver();
    world.advance(3.1f);
    ASSERT_EQ(ads.openShows(), 1);
    Time::setTimeScale(0.5f);
    world.advance(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    ASSERT_TRUE(PlayButton::Instance->gameObject().activeInHierarchy());
    world.startGame();
    EXPECT_TRUE(PlayerController::Instance->inGame()) << "a game starts while the advertisement is still out";
}

TEST_F(AdManagerTest, AResultArrivingAfterTheSceneIsGoneIsDropped) {
    gameOver();
    world.advance(3.1f);
    ASSERT_EQ(ads.openShows(), 1);
    // Replaces the scene while the request is open; the service belongs to the fixture and keeps
    // it.
    world.loadGame();
    world.frames(2);
    Time::setTimeScale(0.5f);
    // Taken from the new scene rather than assumed, so the last check compares before and after.
    const bool tapShown = tapToStart().activeSelf();
    ASSERT_TRUE(ads.answer(ShowResult::Finished));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "the old scene's handler did not run";
    EXPECT_EQ(tapToStart().activeSelf(), tapShown) << "nor did it reach the new scene";
}

} // namespace
} // namespace ob::game
