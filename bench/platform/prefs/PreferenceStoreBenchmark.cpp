// What the preference store costs a frame: the end-of-frame commit of a kill's writes (its
// spread, not only its mean, since one slow commit is a visible hitch) and a single read.
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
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

// The spread of per-frame times: one slow frame is a visible hitch, whatever the mean.
void reportSpread(benchmark::State& state, std::vector<double>& microseconds) {
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["p50_us"] = percentile(microseconds, 0.50);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
    state.counters["max_us"] = microseconds.back();
    state.counters["over_1ms"] = static_cast<double>(
        microseconds.end() - std::upper_bound(microseconds.begin(), microseconds.end(), 1000.0));
}

// Times every frame of a store filled like a played game: `frame(store, i)` writes what frame i
// writes, then the frame's commit follows, inside the timing.
template <class Frame> void timeFramesOfAStore(benchmark::State& state, Frame frame) {
    ScratchFolder folder;
    auto store = ob::SqlitePreferenceStore::open(folder.file());
    fillLikeAPlayedGame(*store);
    std::vector<double> microseconds;
    microseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    int index = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame(*store, ++index);
        store->commitFrame();
        const auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    reportSpread(state, microseconds);
    if (!store->writesToFile()) state.SkipWithError("the store stopped writing to its file");
}

// A kill's writes: the progress count and fraction.
void writeKill(ob::PreferenceStore& store, int kills) {
    store.setInt("planetgreen", kills);
    store.setFloat("planetgreenpercent", static_cast<float>(kills) / 20.f);
}

// One kill's frame: the progress count and fraction written, then committed at the frame's end.
void BM_CommitFrameOfAKill(benchmark::State& state) {
    timeFramesOfAStore(state, [](ob::PreferenceStore& store, int frame) { writeKill(store, 12 + frame); });
}
BENCHMARK(BM_CommitFrameOfAKill)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// Every frame of play, a kill now and then: the kill's commit and the quiet frames after it,
// one of which folds the WAL back with a passive checkpoint. No frame may stall by 1 ms.
void BM_FramesOfPlay(benchmark::State& state) {
    timeFramesOfAStore(state, [](ob::PreferenceStore& store, int frame) {
        if (frame % 45 != 0) return;
        writeKill(store, 12 + frame / 45);
        store.setInt("firstEnemyAwake", 1);
    });
}
BENCHMARK(BM_FramesOfPlay)->Iterations(45000)->Unit(benchmark::kMicrosecond);

// The floor for the commit: bare SQLite, a WAL file with a table of the same keys, the same two
// rows upserted in one transaction per frame through prepared statements.
void BM_BareSqliteCommit(benchmark::State& state) {
    ScratchFolder folder;
    sqlite3* db = nullptr;
    if (sqlite3_open(folder.file().c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("bare SQLite cannot open its file");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    auto step = [](sqlite3_stmt* statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    };
    std::vector<double> microseconds;
    microseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    int kills = 12;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++kills;
        step(begin);
        sqlite3_bind_text(upsert, 1, "planetgreen", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, kills);
        step(upsert);
        sqlite3_bind_text(upsert, 1, "planetgreenpercent", -1, SQLITE_STATIC);
        sqlite3_bind_double(upsert, 2, static_cast<double>(kills) / 20);
        step(upsert);
        step(commit);
        const auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    for (sqlite3_stmt* statement : {begin, upsert, commit})
        sqlite3_finalize(statement);
    sqlite3_close(db);
    reportSpread(state, microseconds);
}
BENCHMARK(BM_BareSqliteCommit)->Iterations(5000)->Unit(benchmark::kMicrosecond);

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
