// What a frame of the real "Game" scene costs, headless, with 60 living enemies of every kind at
// 60 % of the planet's progress on Legendary, and how many heap allocations it makes (goal: 0);
// the same with pickups drifting and being collected, a bomb detonating and every timer bar
// running; and, as its floor, a bare Bullet world with the same bodies, shapes and triggers.
#include "BareEnemyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayerController.h"
#include "game/player/Shield.h"
#include "game/pools/ObjectPooler.h"
#include "game/powerups/NuclearBomb.h"
#include "game/powerups/SlowMotionSlider.h"
#include "game/powerups/UnlimitedAmmoSlider.h"
#include "game/powerups/UnlimitedEnergySlider.h"
#include "game/saved/SavedKeys.h"
#include "support/AllocationCounter.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace ob::game {
namespace {

using test::AllocationCounter;

constexpr int kEnemies = 60;
constexpr float kProgress = 0.6f;
constexpr int kFps = 60;
constexpr int kMeasuredFrames = 1200;
constexpr int kBigPlanetSpots = 400;
// Enough for the measurement, small enough that a shot of about 1 still shows in a float.
constexpr float kShipHealth = 1e6f;

// The "Game" scene on Legendary, its planet 60 % restored, 60 enemies released by the spawner's
// own waves and then set apart on a grid past the line, where they wake, turn to the ship and
// shoot. Left where they gather by themselves, they push one another into the ship's shield and
// die, so the count would not hold.
class Battle {
public:
    // With `bigPlanet`, a bare planet of many nature objects stands in for the real one, so that
    // kills go on for long before it is complete.
    explicit Battle(bool bigPlanet = false) {
        save(keys::difficulty, Difficulty::Legendary);
        save(keys::firstEnemyAwake, 1);
        save(keys::unlockLaser, 1);
        // Every hint seen: no panel slows the game down.
        for (const IntKey& flag : keys::informationFlags)
            save(flag, 1);
        if (bigPlanet) {
            std::vector<Vector3> spots;
            for (int i = 0; i < kBigPlanetSpots; ++i)
                spots.push_back(math::euler(0, 7.f * static_cast<float>(i), 3.f * static_cast<float>(i)) *
                                Vector3(0, 80, 0));
            world_.usePlanet("benchplanet", spots);
        }
        // The planet's size decides how many points make 60 %: load once to count them.
        world_.loadGame();
        world_.frames(2);
        const PlanetController& planet = *PlanetController::Instance;
        savePlanetProgress(planet.planetTag(),
                           static_cast<int>(std::lround(kProgress * planet.natureObjectsLength())));
        world_.loadGame();
        world_.frames(2);
        world_.startGame();

        EnemySpawner& spawner = *EnemySpawner::Instance;
        spawner.pauseGame(true);
        while (spawner.currentActiveEnemies() < kEnemies)
            spawner.spawn();
        while (spawner.currentActiveEnemies() > kEnemies) {
            GameObject* extra = spawner.enemiesInScene().back();
            if (Enemy* enemy = extra->getComponent<Enemy>()) enemy->dieNoReward();
            spawner.untrack(extra);
        }
        placeOnGrid(spawner);
        // The ship is not the subject here: it takes every shot and lives on.
        ship().setHealth(kShipHealth);
        // Every enemy wakes and spins up; the effect pools grow to what 60 shooters need.
        world_.advance(20, kFps);
        progressAtStart_ = PlanetController::Instance->absoluteProgress();
    }

    void frame() { world_.frames(1, kFps); }

    // Slots a sphere's width apart (and a little more): columns from the line towards the ship
    // as far as its turning shield leaves room, rows around the ship's height, layers in depth.
    void placeOnGrid(EnemySpawner& spawner) {
        const GameObject& anyEnemy = *spawner.enemiesInScene().front();
        const auto* sphere = anyEnemy.getComponent<SphereCollider>();
        const Shield* shield = Shield::Instance;
        if (!sphere || !shield || !shield->wiring.collider)
            fail("the enemy's sphere or the ship's shield box is missing");
        const Vector3 scale = anyEnemy.transform().lossyScale();
        const float radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
        const float width = 2 * radius + 0.5f;
        // Half the diagonal of the shield's box: what it sweeps as it turns.
        const float shieldReach =
            0.5f * math::length(shield->wiring.collider->size * shield->transform().lossyScale());
        const Vector3 shipAt = ship().transform().position();
        int columns = 0;
        while (Enemy::awakeAtDistanceInX - 1 - width * static_cast<float>(columns) - radius >
               shipAt.x + shieldReach + 1)
            ++columns;
        if (columns == 0) fail("no room between the line and the ship's shield");
        constexpr int rows = 7;
        const int layers = (kEnemies + rows * columns - 1) / (rows * columns);
        std::size_t placed = 0;
        for (int row = 0; row < rows; ++row)
            for (int layer = 0; layer < layers; ++layer)
                for (int column = 0; column < columns && placed < spawner.enemiesInScene().size(); ++column)
                    spawner.enemiesInScene()[placed++]->transform().setPosition(
                        {Enemy::awakeAtDistanceInX - 1 - width * static_cast<float>(column),
                         shipAt.y + width * static_cast<float>(row - rows / 2),
                         width * (static_cast<float>(layer) - static_cast<float>(layers - 1) / 2)});
    }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "bench_game_enemies: cannot set the enemies apart: %s.\n", why);
        std::abort();
    }

    void holdFire() {
        world_.holdKey(Key::Space);
        progressAtStart_ = PlanetController::Instance->absoluteProgress();
    }
    int kills() const { return PlanetController::Instance->absoluteProgress() - progressAtStart_; }

    PlayerController& ship() { return *PlayerController::Instance; }
    const EnemySpawner& spawner() const { return *EnemySpawner::Instance; }
    const test::GameWorld& world() const { return world_; }
    const Scene& scene() { return world_.scene(); }
    template <class Test> int countEnemies(Test test) const {
        int n = 0;
        for (const GameObject* object : spawner().enemiesInScene())
            if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && test(*enemy)) ++n;
        return n;
    }
    std::size_t pooledObjects() const {
        std::size_t count = 0;
        for (const auto& [tag, queue] : ObjectPooler::Instance->poolsByTag())
            count += queue.size();
        return count;
    }

private:
    test::GameWorld world_{42};
    int progressAtStart_ = 0;
};

struct NothingMore {
    void operator()(int) {}
};

// Measures frames and reports what they did; `beforeFrame` runs ahead of each frame.
template <class BeforeFrame = NothingMore>
void measureFrames(benchmark::State& state, Battle& battle, BeforeFrame beforeFrame = {}) {
    const float healthBefore = battle.ship().currentHealth();
    const std::size_t pooledBefore = battle.pooledObjects();
    const std::size_t logBefore = battle.world().log().size();
    const std::uint64_t before = AllocationCounter::allocations();
    std::int64_t framesWithAllocations = 0;
    int frame = 0;
    for (auto _ : state) {
        const std::uint64_t start = AllocationCounter::allocations();
        beforeFrame(frame++);
        battle.frame();
        framesWithAllocations += AllocationCounter::allocations() != start;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations/frame"] =
        static_cast<double>(AllocationCounter::allocations() - before) / frames;
    state.counters["frames with allocations"] = static_cast<double>(framesWithAllocations);
    state.counters["enemies"] = static_cast<double>(battle.spawner().currentActiveEnemies());
    state.counters["awake"] = battle.countEnemies([](const Enemy& e) { return e.isAwake(); });
    state.counters["progress %"] = battle.spawner().scorePercent();
    state.counters["ship damage/s"] = (healthBefore - battle.ship().currentHealth()) * kFps / frames;
    for (const auto& [kind, name] : {std::pair{Enemy::EnemyType::teleporter, "teleporters"},
                                     {Enemy::EnemyType::shielder, "shielders"},
                                     {Enemy::EnemyType::exploder, "exploders"},
                                     {Enemy::EnemyType::runner, "runners"},
                                     {Enemy::EnemyType::generic, "generics"}})
        state.counters[name] =
            battle.countEnemies([kind = kind](const Enemy& e) { return e.type() == kind; });
    state.counters["pooled objects added"] = static_cast<double>(battle.pooledObjects() - pooledBefore);
    state.counters["log lines"] = static_cast<double>(battle.world().log().size() - logBefore);
    state.counters["kills"] = battle.kills();
}

// 60 enemies at the line shooting at a ship that does not fire back.
void enemyFrame(benchmark::State& state) {
    Battle battle;
    measureFrames(state, battle);
}
BENCHMARK(enemyFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

// The same, with the ship holding fire: kills, explosions, drops and planet progress.
void enemyFrameUnderFire(benchmark::State& state) {
    Battle battle(true);
    battle.holdFire();
    measureFrames(state, battle);
}
// The battle under fire with the power-ups at work: the three timer bars running for the whole
// measurement, a bomb detonating at the ship all along (its blast made to last), and a pickup of
// each kind in turn, some dropped on the ship and collected, some drifting past out of its reach.
class PowerUpShow {
public:
    explicit PowerUpShow(Battle& battle) : battle_(battle) {
        constexpr float kForever = 1e6f;
        SlowMotionSlider::Instance->enable(kForever, SpecialType::SlowMotion);
        UnlimitedAmmoSlider::Instance->enable(kForever, SpecialType::UnlimitedAmmo);
        UnlimitedEnergySlider::Instance->enable(kForever, SpecialType::UnlimitedEnergy);
        // Behind the ship, where its wave meets none of the enemies, which would all die in it.
        GameObject* dropped = ObjectPooler::Instance->spawnFromPool(poolTags::NuclearBomb, shipAt() + kBehind,
                                                                    math::identity());
        bomb_ = dropped ? dropped->getComponent<NuclearBomb>() : nullptr;
        auto* body = battle.ship().gameObject().getComponent<BoxCollider>();
        if (!bomb_ || !body) Battle::fail("the bomb or the ship's collider is missing");
        bomb_->tuning.realtimeDuration = kForever;
        bomb_->onTriggerEnter(*body);
        // The pools settle to what the show needs before anything is measured.
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            (*this)(frame);
            battle.frame();
        }
    }

    void operator()(int frame) {
        if (frame % kEvery != 0) return;
        const int turn = frame / kEvery;
        const Vector3 at = turn % 2 == 0 ? shipAt() : shipAt() + Vector3(30, 14, 0);
        ObjectPooler::Instance->spawnFromPool(kKinds[turn % 4], at, math::identity());
        ++spawned_;
    }

    bool detonating() const { return bomb_->detonating(); }
    int spawned() const { return spawned_; }

private:
    static constexpr std::string_view kKinds[] = {poolTags::AmmoPowerUp, poolTags::HazardBarrel,
                                                  poolTags::EnergyPowerUp, poolTags::SlowMotionPowerUp};
    static constexpr int kEvery = 45;
    static constexpr int kWarmUpFrames = 20 * kFps;

    static constexpr Vector3 kBehind{-40, 0, 0};

    Vector3 shipAt() { return battle_.ship().transform().position(); }

    Battle& battle_;
    NuclearBomb* bomb_ = nullptr;
    int spawned_ = 0;
};

void powerUpFrame(benchmark::State& state) {
    Battle battle(true);
    battle.holdFire();
    PowerUpShow show(battle);
    const int spawnedBefore = show.spawned();
    measureFrames(state, battle, [&show](int frame) { show(frame); });
    state.counters["pickups spawned"] = show.spawned() - spawnedBefore;
    state.counters["bomb detonating"] = show.detonating();
    state.counters["bars running"] = SlowMotionSlider::Instance->active() +
                                     UnlimitedAmmoSlider::Instance->active() +
                                     UnlimitedEnergySlider::Instance->active();
}
BENCHMARK(powerUpFrame)->Iterations(kMeasuredFrames / 2)->Unit(benchmark::kMicrosecond);

// The floor: Bullet alone, stepping copies of the battle's bodies, shapes and triggers at the
// same rate, set up in the same run.
void bareBullet(benchmark::State& state) {
    Battle battle;
    BareEnemyWorld bare(battle.scene());
    for (int i = 0; i < kFps; ++i)
        bare.frame(1.f / kFps);
    for (auto _ : state)
        bare.frame(1.f / kFps);
    state.counters["bodies"] = bare.bodies();
    state.counters["triggers"] = bare.triggers();
    state.counters["contacts"] = bare.contacts();
}
BENCHMARK(bareBullet)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK(enemyFrameUnderFire)->Iterations(kMeasuredFrames / 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ob::game

BENCHMARK_MAIN();
