// Real play, headless: the "Game" scene on Legendary on the largest planet, half restored, with
// the spawner's own waves, the autoplayer's ship killing, pickups dropping and the real SQLite
// store committing in a temporary folder. Over minutes of simulated play, after a warm-up, it
// reports the heap allocations per frame (goal: 0) and how much faster than real time it runs.
#include "app/Autoplayer.h"
#include "game/enemies/EnemySpawner.h"
#include "game/planet/PlanetController.h"
#include "game/saved/SavedKeys.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/PlanetTemplates.h"
#include "support/AllocationCounter.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace ob::game {
namespace {

using test::AllocationCounter;

constexpr int kFps = 60;
constexpr float kWarmUpSeconds = 60;
constexpr int kMeasuredFrames = 180 * kFps;
constexpr float kProgressAtStart = 0.f;

const scenes::PlanetDefinition& largestPlanet() {
    return *std::max_element(scenes::planets().begin(), scenes::planets().end(),
                             [](const auto& a, const auto& b) { return a.natureObjects < b.natureObjects; });
}

// A temporary data folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ob-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class RealPlay {
public:
    RealPlay() : store_(SqlitePreferenceStore::open(folder_.path() / "preferences.db")) {
        Preferences::setStore(store_.get());
        const scenes::PlanetDefinition& planet = largestPlanet();
        save(keys::difficulty, Difficulty::Legendary);
        save(keys::planetToLoad, std::string(planet.name));
        savePlanetProgress(planet.name,
                           static_cast<int>(std::lround(kProgressAtStart * planet.natureObjects)));
        store_->commitFrame();
        world_.engine().addSystem(autoplayer_);
        world_.loadGame();
        // The autoplayer presses start, closes the first-time panels and fights from here on. The
        // warm-up is measured too: from the first frame after the load, where everything that
        // happens once (the first kill, growth, panel, pickup, reload) happens, nothing allocates
        // either.
        for (int frame = 0; frame < static_cast<int>(kWarmUpSeconds * kFps); ++frame) {
            const std::uint64_t start = AllocationCounter::allocations();
            world_.frames(1, kFps);
            if (frame > 0) warmUpFramesWithAllocations_ += AllocationCounter::allocations() != start;
        }
    }
    ~RealPlay() {
        world_.engine().removeSystem(autoplayer_);
        Preferences::setStore(&world_.preferences());
    }

    void frame() { world_.frames(1, kFps); }
    const app::Autoplayer::Summary& summary() const { return autoplayer_.summary(); }
    std::int64_t warmUpFramesWithAllocations() const { return warmUpFramesWithAllocations_; }

private:
    TemporaryFolder folder_;
    std::unique_ptr<SqlitePreferenceStore> store_;
    test::GameWorld world_{7};
    app::Autoplayer autoplayer_;
    std::int64_t warmUpFramesWithAllocations_ = 0;
};

void realPlay(benchmark::State& state) {
    RealPlay play;
    const app::Autoplayer::Summary before = play.summary();
    const std::uint64_t allocationsBefore = AllocationCounter::allocations();
    std::int64_t framesWithAllocations = 0;
    double enemies = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const std::uint64_t frameStart = AllocationCounter::allocations();
        play.frame();
        framesWithAllocations += AllocationCounter::allocations() != frameStart;
        if (const EnemySpawner* spawner = EnemySpawner::Instance) enemies += spawner->currentActiveEnemies();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    const app::Autoplayer::Summary& after = play.summary();
    state.counters["allocations/frame"] =
        static_cast<double>(AllocationCounter::allocations() - allocationsBefore) / frames;
    state.counters["frames with allocations"] = static_cast<double>(framesWithAllocations);
    state.counters["warm-up frames with allocations"] =
        static_cast<double>(play.warmUpFramesWithAllocations());
    state.counters["times real time"] = (after.seconds - before.seconds) / wall;
    state.counters["enemies"] = enemies / frames;
    state.counters["kills"] = after.kills - before.kills;
    state.counters["lives lost"] = after.livesLost - before.livesLost;
    state.counters["games"] = after.games - before.games;
    state.counters["progress %"] = after.progress * 100;
}
BENCHMARK(realPlay)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ob::game

BENCHMARK_MAIN();
