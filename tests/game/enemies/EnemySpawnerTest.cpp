// The wave spawner: wave sizes and kinds by progress, the delays, the gathered time, the
// first-sighting panels, the power-up gate, clean-up and the end of a game.
#include "game/enemies/EnemySpawner.h"

#include "EnemyScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/MusicController.h"
#include "game/enemies/Formation.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace ob::game {
namespace {

using Kind = Enemy::EnemyType;

constexpr int kStepFps = 50;
// Tied to the tolerance below: for a share of 0.5 the standard deviation is sqrt(0.25 / 20000),
// about 0.0035, and three and a half of them make 0.0124. With fewer draws the tolerance has to
// grow.
constexpr int kDraws = 20000;
// Three and a half standard deviations of a share estimated from kDraws draws, at worst.
constexpr double kShareTolerance = 0.0125;

class EnemySpawnerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's world. As a member
    // it also outlives the EnemyScene, which is a local of the test body.
    test::GameWorld world{7};
};

// Shares of the drawn values, against weights that need not add up to 1.
template <class Key>
void expectShares(const std::map<Key, int>& counts, const std::map<Key, double>& weights, int draws) {
    // Weights are divided by their sum, so {1: 0.5, 2: 0.9} expects shares of 0.357 and 0.643.
    double total = 0;
    for (const auto& [key, weight] : weights)
        total += weight;
    // A drawn value without a weight needs its own check, because the loop after this one visits
    // only the weighted values.
    for (const auto& [key, count] : counts)
        EXPECT_TRUE(weights.count(key)) << "unexpected draw " << int(key);
    for (const auto& [key, weight] : weights) {
        // A value that was never drawn has no entry and counts as a share of 0, which fails unless
        // its expected share is within the tolerance of 0.
        const auto found = counts.find(key);
        const double share = found == counts.end() ? 0 : double(found->second) / draws;
        EXPECT_NEAR(share, weight / total, kShareTolerance) << "draw " << int(key);
    }
}

// The formations are the sizes to build in the scene; the weights are relative and describe the
// size that getFormation returns.
struct SizeCase {
    float score;
    std::vector<int> formations;
    std::map<int, double> weights; // wave size -> weight
};

class WaveSizeTest : public EnemySpawnerTest, public ::testing::WithParamInterface<SizeCase> {};

// Only draws formations and never spawns them, so 20000 draws need no enemies from the pool and no
// frames.
TEST_P(WaveSizeTest, GrowsWithProgressWithHalfWeightAtTheBottomAndNineTenthsAtTheTop) {
    EnemyScene::Options options;
    options.formations = GetParam().formations;
    EnemyScene scene(world, options);
    scene.spawner->setScorePercent(GetParam().score);
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i)
        ++counts[scene.spawner->getFormation()->amount()];
    expectShares(counts, GetParam().weights, kDraws);
}

// With one formation of each size the drawn size is found as it is, so the counts show the draw
// itself and not the fallback to a smaller size.
const std::vector<int> kEverySize{1, 2, 3, 4, 5};

// At 60 the weights sum to 4.4, so size 1 has a share of 0.114, sizes 2 to 4 have 0.227 each and
// size 5 has 0.205. With only sizes 1 and 3 present, 2 falls back to 1 and both 4 and 5 to 3,
// giving 1.5 and 2.9 of 4.4, or 0.341 and 0.659.
INSTANTIATE_TEST_SUITE_P(
    Progress, WaveSizeTest,
    ::testing::Values(SizeCase{0, kEverySize, {{1, 1}}}, SizeCase{2, kEverySize, {{1, 1}}},
                      SizeCase{2.5f, kEverySize, {{1, 0.5}, {2, 0.9}}},
                      SizeCase{15, kEverySize, {{1, 0.5}, {2, 1}, {3, 0.9}}},
                      SizeCase{10, kEverySize, {{1, 0.5}, {2, 0.9}}},
                      SizeCase{30, kEverySize, {{1, 0.5}, {2, 1}, {3, 0.9}}},
                      SizeCase{35, kEverySize, {{1, 0.5}, {2, 1}, {3, 1}, {4, 0.9}}},
                      SizeCase{50, kEverySize, {{1, 0.5}, {2, 1}, {3, 1}, {4, 0.9}}},
                      SizeCase{60, kEverySize, {{1, 0.5}, {2, 1}, {3, 1}, {4, 1}, {5, 0.9}}},
                      // Without the drawn size, the nearest smaller one is used.
                      SizeCase{60, {1, 3}, {{1, 0.5 + 1}, {3, 1 + 1 + 0.9}}}),
    [](const auto& c) {
        // Test names must be unique and may not hold a point. Times ten, 2 and 2.5 become 20 and
        // 25; the number of formations tells the two cases at 60 apart.
        return "Progress" + std::to_string(static_cast<int>(c.param.score * 10)) + "Formations" +
               std::to_string(c.param.formations.size());
    });

// The expected shares are those of a uniform draw over 0 to 2 rounded to the nearest index: the
// ends get half a unit each, the middle a whole one.
TEST_F(EnemySpawnerTest, OfThreeFormationsOfTheDrawnSizeTheMiddleOneComesHalfTheTime) {
    EnemyScene::Options options;
    options.formations = {1, 1, 1};
    EnemyScene scene(world, options);
    const std::vector<Formation*>& formations = scene.spawner->formations();
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        const Formation* f = scene.spawner->getFormation();
        // Counts by place in the spawner's list. A formation from outside the list would count as
        // 3, which has no weight, and be reported as unexpected.
        ++counts[static_cast<int>(std::find(formations.begin(), formations.end(), f) - formations.begin())];
    }
    expectShares(counts, std::map<int, double>{{0, 0.25}, {1, 0.5}, {2, 0.25}}, kDraws);
}

// The sizes repeat 3, 2, 1, eight of each, so the scene order is not sorted and each size has many
// equals. The inactive formation has size 1 and would come in among the first if it were listed.
TEST_F(EnemySpawnerTest, FormationsAreSortedBySizeKeepingSceneOrderAndSkippingInactiveOnes) {
    EnemyScene::Options options;
    // As many as the real scene has and more, so that an unstable sort would show.
    for (int i = 0; i < 24; ++i)
        options.formations.push_back(3 - (i * 7) % 3);
    options.inactiveFormation = 1;
    EnemyScene scene(world, options);
    const std::vector<Formation*>& formations = scene.spawner->formations();
    // Stops the test on a wrong count, before the loop uses scene indices to look up the 24 chosen
    // sizes.
    ASSERT_EQ(formations.size(), 24u) << "the inactive formation is left out";
    // Drops the nine letters of "Formation" and reads the rest as the index, so it depends on the
    // names EnemyScene gives.
    auto sceneIndex = [](const Formation* f) { return std::stoi(f->gameObject().name().substr(9)); };
    for (std::size_t i = 0; i < formations.size(); ++i) {
        EXPECT_EQ(static_cast<int>(formations[i]->spawnPoints().size()), formations[i]->amount());
        EXPECT_EQ(formations[i]->amount(),
                  options.formations[static_cast<std::size_t>(sceneIndex(formations[i]))]);
        if (i == 0) continue;
        EXPECT_LE(formations[i - 1]->amount(), formations[i]->amount()) << "by size";
        // Among equal sizes the scene index must rise strictly, which is what a stable sort leaves
        // behind.
        if (formations[i - 1]->amount() == formations[i]->amount()) {
            EXPECT_LT(sceneIndex(formations[i - 1]), sceneIndex(formations[i]))
                << "equal sizes in scene order";
        }
    }
}

// The shares of a case add up to 1, and a kind left out of the map must not be drawn at that
// progress.
struct KindShareCase {
    float score;
    std::map<Kind, double> shares;
};

class KindShareTest : public EnemySpawnerTest, public ::testing::WithParamInterface<KindShareCase> {};

// From 5 on, generic keeps 0.6 and each newcomer takes its share from the kind that joined before
// it: at 15 the exploder takes 0.3 of the runner's 0.4, at 25 the teleporter 0.2 of the exploder's
// 0.3, at 45 the shielder 0.1 of the teleporter's 0.2.
TEST_P(KindShareTest, SpecialKindsJoinAsProgressRises) {
    EnemyScene scene(world);
    scene.spawner->setScorePercent(GetParam().score);
    std::map<Kind, int> counts;
    for (int i = 0; i < kDraws; ++i)
        ++counts[scene.spawner->getEnemyType()];
    expectShares(counts, GetParam().shares, kDraws);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, KindShareTest,
    ::testing::Values(
        KindShareCase{0, {{Kind::generic, 1}}}, KindShareCase{5, {{Kind::runner, 0.4}, {Kind::generic, 0.6}}},
        KindShareCase{15, {{Kind::exploder, 0.3}, {Kind::runner, 0.1}, {Kind::generic, 0.6}}},
        KindShareCase{
            25, {{Kind::teleporter, 0.2}, {Kind::exploder, 0.1}, {Kind::runner, 0.1}, {Kind::generic, 0.6}}},
        KindShareCase{45,
                      {{Kind::shielder, 0.1},
                       {Kind::teleporter, 0.1},
                       {Kind::exploder, 0.1},
                       {Kind::runner, 0.1},
                       {Kind::generic, 0.6}}}),
    [](const auto& c) { return "Progress" + std::to_string(static_cast<int>(c.param.score)); });

// The bounds low and high are those of the delay drawn for a wave of the given size; the name
// becomes the test's name.
struct DelayCase {
    const char* name;
    int difficulty;
    float score;
    int size;
    float low, high;
};

class DelayTest : public EnemySpawnerTest, public ::testing::WithParamInterface<DelayCase> {};

// Spawns a hundred waves by direct calls, without waiting for time to pass, and keeps the shortest
// and the longest delay. The largest wave, 4, just fits the scene's default enemy pool of 4.
TEST_P(DelayTest, FollowsTheFormationScaledByProgressAndDifficulty) {
    const DelayCase& c = GetParam();
    EnemyScene::Options options;
    options.difficulty = c.difficulty;
    options.formations = {c.size};
    EnemyScene scene(world, options);
    scene.spawner->setScorePercent(c.score);
    float shortest = 1e9f, longest = 0;
    for (int i = 0; i < 100; ++i) {
        scene.spawner->spawn();
        ASSERT_EQ(scene.spawner->currentActiveEnemies(), c.size);
        ASSERT_EQ(static_cast<int>(scene.spawner->enemiesInScene().size()), c.size);
        shortest = std::min(shortest, scene.spawner->spawnDelay());
        longest = std::max(longest, scene.spawner->spawnDelay());
        // Empties the list and the counter, so the next wave is counted from 0 and finds its
        // enemies back in the pool.
        scene.spawner->cleanSceneEnemies();
    }
    // The small slack is for float rounding. The two checks after these ask for a draw in the
    // lowest and in the highest tenth of the range; a hundred uniform draws miss a given tenth
    // with a chance of 0.9 to the 100th, about 0.00003.
    EXPECT_GE(shortest, c.low - 1e-4f);
    EXPECT_LE(longest, c.high + 1e-4f);
    EXPECT_LT(shortest, c.low + 0.1f * (c.high - c.low)) << "the whole range is drawn";
    EXPECT_GT(longest, c.high - 0.1f * (c.high - c.low));
}

const float kHardAt60 = std::pow(0.9985f, 60.f) * 1.2f;
const float kLegendaryAt100 = std::pow(0.9985f, 100.f);

// A single enemy has a range of its own, 1.5 to 3, while the larger waves here run from their size
// to one more. Difficulty 7 is outside the named ones and has to give the same bounds as 0.
INSTANTIATE_TEST_SUITE_P(Waves, DelayTest,
                         ::testing::Values(DelayCase{"FourOnHardAt60", 1, 60, 4, 4 * kHardAt60,
                                                     5 * kHardAt60},
                                           DelayCase{"OneOnEasyAt0", 0, 0, 1, 1.5f, 3},
                                           DelayCase{"OneOnDificulty7LikeEasy", 7, 0, 1, 1.5f, 3},
                                           DelayCase{"ThreeOnLegendaryAt100", 2, 100, 3, 3 * kLegendaryAt100,
                                                     4 * kLegendaryAt100}),
                         [](const auto& c) { return c.param.name; });

TEST_F(EnemySpawnerTest, WavesGatherTimeOnlyWhileRunningAndAKillDoesNotHurryTheNext) {
    EnemyScene::Options options;
    options.formations = {1};
    EnemyScene scene(world, options);
    EnemySpawner& spawner = *scene.spawner;
    // Three seconds is well over the one second after which the first wave comes once the waves
    // run.
    world.advance(3, kStepFps);
    EXPECT_TRUE(spawner.enemiesInScene().empty()) << "no waves before the game starts";

    // Quarter-second frames add up exactly, so "exactly 1 s" is reached exactly.
    spawner.startWaves();
    world.frames(2, 4); // 0.5 s gathered
    spawner.pauseGame(true);
    // Five seconds pass here, enough for a wave if paused time were gathered.
    world.frames(20, 4);
    spawner.pauseGame(false);
    world.frames(2, 4); // 1 s, not more
    EXPECT_TRUE(spawner.enemiesInScene().empty()) << "the paused time did not count";
    // The fifth counted frame brings the total to 1.25 s. The wave comes only when the delay is
    // exceeded, not when it is met.
    world.frames(1, 4);
    ASSERT_EQ(spawner.enemiesInScene().size(), 1u) << "the time gathered before the pause did";

    // The gathered time starts again from 0; a kill does not bring the next wave sooner.
    const int due = static_cast<int>(std::floor(spawner.spawnDelay() / 0.25f)) + 1;
    // due is the number of frames until the total first exceeds the delay: for 2.1 s it is
    // floor(8.4) + 1 = 9, as eight frames give 2 s and nine give 2.25 s. Killing at once empties
    // the list, so a wave that came early would show in it.
    spawner.enemiesInScene().front()->getComponent<Enemy>()->die();
    world.frames(due - 1, 4);
    EXPECT_TRUE(spawner.enemiesInScene().empty());
    world.frames(1, 4);
    EXPECT_EQ(spawner.enemiesInScene().size(), 1u);

    spawner.stopWaves();
    // Ten seconds is longer than any delay for a wave of one, and the enemy still listed is the
    // one from the second wave.
    world.advance(10, kStepFps);
    EXPECT_EQ(spawner.enemiesInScene().size(), 1u) << "no waves once the game is over";
}

// The panel is an index into hintPanels().
struct SightingCase {
    Kind kind;
    IntKey key;
    std::size_t panel;
};

class FirstSightingTest : public EnemySpawnerTest, public ::testing::WithParamInterface<SightingCase> {};

TEST_P(FirstSightingTest, TheFirstOfEachKindSetsItsKeyAndShowsItsPanelOnce) {
    EnemyScene::Options options;
    options.informationPanels = true;
    EnemyScene scene(world, options);
    const std::vector<Positioned*>& panels = scene.panels->hintPanels();
    // The checks below index the list by the case's panel, so a wrong size has to end the test
    // here.
    ASSERT_EQ(panels.size(), 10u);

    EXPECT_EQ(scene.spawner->checkFirstTimeEnemy(GetParam().kind), GetParam().kind);
    EXPECT_EQ(load(GetParam().key), 1);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels[i]->visible, i == GetParam().panel) << "panel " << i;
        EXPECT_EQ(panels[i]->gameObject().activeSelf(), i == GetParam().panel) << "panel " << i;
    }

    // Hidden by hand, so that a second showing would be visible. The first call has set the key to
    // 1, and with it the second call must leave the panel alone.
    panels[GetParam().panel]->visible = false;
    scene.spawner->checkFirstTimeEnemy(GetParam().kind);
    EXPECT_FALSE(panels[GetParam().panel]->visible) << "shown once";
}

// The key's own name serves as the test's name, so it has to be unique and hold only characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Kinds, FirstSightingTest,
                         ::testing::Values(SightingCase{Kind::generic, keys::firstGeneric, 0},
                                           SightingCase{Kind::runner, keys::firstRunner, 1},
                                           SightingCase{Kind::shielder, keys::firstShielder, 2},
                                           SightingCase{Kind::teleporter, keys::firstTeleporter, 3},
                                           SightingCase{Kind::exploder, keys::firstExploder, 4}),
                         [](const auto& c) { return std::string(c.param.key.name); });

// Goes through a whole wave instead of calling checkFirstTimeEnemy, which proves that spawning
// makes the check itself.
TEST_F(EnemySpawnerTest, TheFirstWaveEverShowsTheGenericPanel) {
    EnemyScene::Options options;
    options.informationPanels = true;
    options.formations = {1};
    EnemyScene scene(world, options);
    scene.spawner->spawn();
    EXPECT_EQ(load(keys::firstGeneric), 1);
    EXPECT_TRUE(scene.panels->hintPanels()[0]->visible);
}

TEST_F(EnemySpawnerTest, WithThePanelSetGoneNoKeyIsSetAndNoPanelShown) {
    // Ten in all, so the set removes itself, yet the generic flag is still 0.
    for (const IntKey& flag : keys::informationFlags)
        save(flag, 1);
    save(keys::firstGeneric, 0);
    // The 2 makes up for the generic 0, so the sum reaches ten while one kind is still unseen. All
    // flags are saved before the scene exists, since the set is gone after its first frame.
    save(keys::firstRunner, 2);
    EnemyScene::Options options;
    options.informationPanels = true;
    options.formations = {1};
    EnemyScene scene(world, options);
    ASSERT_EQ(ObjectsInformation::Instance, nullptr);
    scene.spawner->spawn();
    // Makes sure an enemy did come, or the untouched key below would prove nothing.
    ASSERT_EQ(scene.spawner->enemiesInScene().size(), 1u);
    EXPECT_EQ(load(keys::firstGeneric), 0);
}

// Runs one kill three times: with the gate open, nine seconds after it closed, and after it has
// opened again.
TEST_F(EnemySpawnerTest, APowerUpClosesTheGateForTenScaledSeconds) {
    EnemyScene scene(world);
    scene.ship->setBullets(5);
    scene.spawner->setScorePercent(10);
    // A kill at x = 8 with five others around and a draw of 0.55 drops ammunition if it may.
    auto kill = [&] {
        Enemy& enemy = scene.spawn(Kind::generic, {8, EnemyScene::kRowHeight, 0});
        // Six counts the enemy about to die and five others. The seed is set last, right before
        // die, so that nothing done in the set-up uses up the chosen draw.
        scene.spawner->setCurrentActiveEnemies(6);
        scene.clearSpawnLog();
        EnemyScene::seedNextValue(0.55f);
        enemy.die();
        // The log was cleared for this kill, so these counts are its own drops. An empty result
        // means neither of the two came.
        return scene.spawned(poolTags::AmmoPowerUp)    ? poolTags::AmmoPowerUp
               : scene.spawned(poolTags::HazardBarrel) ? poolTags::HazardBarrel
                                                       : std::string_view{};
    };

    EXPECT_EQ(kill(), poolTags::AmmoPowerUp);
    EXPECT_FALSE(scene.spawner->canSpawnPowerUps());
    world.advance(9, kStepFps);
    EXPECT_EQ(kill(), poolTags::HazardBarrel) << "only a barrel within the ten seconds";
    // 9 and 1.1 make 10.1 seconds since the ammunition. The barrel in between does not start the
    // wait again.
    world.advance(1.1f, kStepFps);
    EXPECT_TRUE(scene.spawner->canSpawnPowerUps());
    EXPECT_EQ(kill(), poolTags::AmmoPowerUp);

    // The last kill closed the gate once more. At half speed 19 seconds count as 9.5, and 1.2 more
    // add 0.6, which passes ten.
    Time::setTimeScale(0.5f);
    world.advance(19, kStepFps); // 9.5 scaled seconds
    EXPECT_FALSE(scene.spawner->canSpawnPowerUps()) << "scaled time counts";
    world.advance(1.2f, kStepFps);
    EXPECT_TRUE(scene.spawner->canSpawnPowerUps());
}

class CleanUpTest : public EnemySpawnerTest, public ::testing::WithParamInterface<bool> {};

// Both calls must clear the same things; the parameter decides only whether the game and its music
// end as well.
TEST_P(CleanUpTest, RemovesEveryListedEnemyWithoutRewardAndEndGameAlsoStopsTheWaves) {
    const bool endGame = GetParam();
    EnemyScene scene(world);
    scene.spawner->startWaves();
    // Any track other than 0 would do, so that going back to 0 can be told from never having
    // changed.
    scene.music->playTrack(4);
    std::vector<Enemy*> enemies;
    for (float x : {10.f, 20.f, -20.f})
        enemies.push_back(&scene.spawn(Kind::generic, {x, EnemyScene::kRowHeight, 0}));
    world.frames(2);

    if (endGame)
        scene.spawner->endGame();
    else
        scene.spawner->cleanSceneEnemies();
    // Pooled enemies are switched off and not destroyed, so the pointers can still be read. Being
    // alive and leaving no explosion tells removal from a kill.
    for (const Enemy* enemy : enemies) {
        EXPECT_FALSE(enemy->gameObject().activeSelf());
        EXPECT_FALSE(enemy->healthBarSliderClone()->activeSelf());
        EXPECT_TRUE(enemy->isAlive()) << "removed, not killed";
    }
    EXPECT_EQ(scene.spawner->currentActiveEnemies(), 0);
    EXPECT_TRUE(scene.spawner->enemiesInScene().empty());
    EXPECT_EQ(scene.spawned(poolTags::Explosion), 0);
    EXPECT_EQ(scene.spawner->inGame(), !endGame);
    EXPECT_EQ(scene.music->index(), endGame ? 0 : 4) << "the music goes back to the menu track at the end";
}

INSTANTIATE_TEST_SUITE_P(Calls, CleanUpTest, ::testing::Bool(),
                         [](const auto& c) { return c.param ? "EndGame" : "CleanSceneEnemies"; });

} // namespace
} // namespace ob::game
