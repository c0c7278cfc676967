// What the preference store costs a frame: the end-of-frame commit of a kill's writes (its
// spread, not only its mean, since one slow commit is a visible hitch) and a single read.
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A folder of its own under the temporary folder, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ob-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path file() const { return path_ / "preferences.db"; }

  private:
    std::filesystem::path path_;
};

// The keys a played installation holds, so reads and commits work on a realistic table.
void fillLikeAPlayedGame(ob::PreferenceStore& store) {
    const char* flags[] = {"unlockLaser",   "firstEnemyAwake", "firstTime",       "firstTeleporter",
                           "firstShielder", "firstExploder",   "firstRunner",     "firstGeneric",
                           "firstAmmo",     "firstEnergy",     "firstTimeBarrel", "firstBomb"};
    for (const char* flag : flags)
        store.setInt(flag, 1);
    for (const char* planet : {"planetgreen", "planetblue", "planetred", "planetice", "planetdesert"}) {
        store.setInt(planet, 12);
        store.setFloat(std::string(planet) + "percent", 0.6f);
        store.setInt(std::string(planet) + "lock", 1);
    }
    store.setString("planetToLoad", "planetgreen");
    store.setInt("dificulty", 1);
    store.checkpoint();
}

double percentile(std::vector<double> sorted, double fraction) {
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

// One kill's frame: the progress count and fraction written, then committed at the frame's end.
void BM_CommitFrameOfAKill(benchmark::State& state) {
    ScratchFolder folder;
    auto store = ob::SqlitePreferenceStore::open(folder.file());
    fillLikeAPlayedGame(*store);
    std::vector<double> microseconds;
    microseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    int kills = 12;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++kills;
        store->setInt("planetgreen", kills);
        store->setFloat("planetgreenpercent", static_cast<float>(kills) / 20.f);
        store->commitFrame();
        const auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["p50_us"] = percentile(microseconds, 0.50);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
    state.counters["max_us"] = microseconds.back();
    if (!store->writesToFile()) state.SkipWithError("the store stopped writing to its file");
}
BENCHMARK(BM_CommitFrameOfAKill)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// A checkpoint at a quiet moment after a level's worth of commits: the price that must stay out
// of play.
void BM_CheckpointAfterALevel(benchmark::State& state) {
    ScratchFolder folder;
    auto store = ob::SqlitePreferenceStore::open(folder.file());
    fillLikeAPlayedGame(*store);
    int kills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 300; ++i) {
            store->setInt("planetgreen", ++kills);
            store->commitFrame();
        }
        state.ResumeTiming();
        store->checkpoint();
    }
}
BENCHMARK(BM_CheckpointAfterALevel)->Iterations(50)->Unit(benchmark::kMicrosecond);

// A read as the game makes it: through Preferences, from the store's in-memory copy.
void BM_ReadInt(benchmark::State& state) {
    ScratchFolder folder;
    auto store = ob::SqlitePreferenceStore::open(folder.file());
    fillLikeAPlayedGame(*store);
    ob::Preferences::setStore(store.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(ob::Preferences::getInt("firstTeleporter", 0));
    ob::Preferences::setStore(nullptr);
}
BENCHMARK(BM_ReadInt);

void BM_ReadFloat(benchmark::State& state) {
    ScratchFolder folder;
    auto store = ob::SqlitePreferenceStore::open(folder.file());
    fillLikeAPlayedGame(*store);
    ob::Preferences::setStore(store.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(ob::Preferences::getFloat("planetgreenpercent", 0));
    ob::Preferences::setStore(nullptr);
}
BENCHMARK(BM_ReadFloat);

} // namespace
