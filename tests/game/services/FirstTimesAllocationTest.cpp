// What happens once in a scene or once per install, in the middle of play, allocates nothing:
// the copies, storage and keys it needs are made when the "Game" scene loads.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/Enemy.h"
#include "game/player/AnimateCamera.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/RecordingAdService.h"
#include "support/AllocationCounter.h"
#include "support/GameWorld.h"

#include <functional>
#include <gtest/gtest.h>

namespace ob::game {
namespace {

int firstClaims = 0;

// Up to the moment the advertisement is asked for, 3 s of game time later: from there on the
// advertisement covers the screen and play has stopped.
void loseTheLastLife(test::GameWorld& world) {
    PlayerHearts::Instance->setLives(1);
    PlayerController::Instance->takeDamage(10 * PlayerController::maxHealth);
    Time::setTimeScale(1);
    world.advance(2.9f);
}

struct Event {
    const char* name;
    std::function<void(test::GameWorld&)> happen;
    // Every hint seen before: no information panel slows the game down meanwhile.
    bool hintsSeen = true;
};

const Event kEvents[] = {
    {"two game overs, each with its advertisement on the way",
     [](test::GameWorld& world) {
         loseTheLastLife(world);
         world.startGame();
         world.advance(1);
         loseTheLastLife(world);
     }},
    {"hits shrugged off ten times a second, more than there are immunity labels",
     [](test::GameWorld& world) {
         GameObject* ship =
             ObjectPooler::Instance->spawnFromPool(poolTags::Enemy, {10, 60, 0}, math::identity());
         Enemy* enemy = ship ? ship->getComponent<Enemy>() : nullptr;
         if (!enemy) return;
         for (int hit = 0; hit < 100; ++hit) {
             enemy->showImmunity();
             world.frames(6);
         }
     }},
    {"every information flag and the first wake claimed for the first time",
     [](test::GameWorld& world) {
         // The checks wait until after the count: a failed one would allocate its message.
         int claimed = 0;
         for (const IntKey& flag : keys::informationFlags) {
             claimed += claimFirstTime(flag);
             world.frames(1);
         }
         save(keys::firstEnemyAwake, 1);
         world.frames(1);
         firstClaims = claimed;
     },
     false},
    {"the first growth ever, with the camera's look and its hint",
     [](test::GameWorld& world) {
         AnimateCamera::Instance->firstEnemyKilled(&PlayerController::Instance->transform());
         // The hint holds the game slow, then shrinks and removes itself.
         world.advance(8);
     },
     false},
    {"the ship poisoned for the first time",
     [](test::GameWorld& world) {
         PlayerController::Instance->poisonDamage(2, 1);
         world.advance(3);
     }},
};

TEST(FirstTimesAllocationTest, EventsOfPlayThatHappenOnceAllocateNothing) {
    RecordingAdService ads;
    // The recording service's own list: room for every request of the test.
    ads.loads.reserve(8);
    Advertising::setService(&ads);
    for (const Event& event : kEvents) {
        SCOPED_TRACE(event.name);
        test::GameWorld world;
        if (event.hintsSeen)
            for (const IntKey& flag : keys::informationFlags)
                save(flag, 1);
        world.loadGame();
        world.frames(2);
        world.startGame();
        world.advance(1);
        const test::AllocationScope scope;
        event.happen(world);
        EXPECT_EQ(scope.count(), 0u);
    }
    EXPECT_GE(firstClaims, 9) << "all but the flag a started game may have claimed";
    EXPECT_EQ(ads.loads.size(), 2u) << "each game over prepared its advertisement";
    Advertising::setService(nullptr);
    Time::setTimeScale(1);
}

} // namespace
} // namespace ob::game
