// Two copies of the game on one data folder, as a player who starts it twice gets them: the second
// writes nothing and steps aside with one line, the first's progress only grows, and two first
// starts at the same moment leave one table holding every kill of the copy that played.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. Passing environ on gives each started game the
// variables that SetUp changed.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reads the file byte for byte, without newline translation. A file that cannot be opened gives an
// empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The game, headless and autoplaying, with its output in `log`.out and `log`.err.
pid_t startGame(const fs::path& data, int seconds, int seed, const fs::path& log) {
    std::vector<std::string> arguments{
        OB_GAME,  "--headless",         "--autoplay", "--seconds",  std::to_string(seconds),
        "--seed", std::to_string(seed), "--data-dir", data.string()};
    // posix_spawn wants modifiable char pointers. They point into the strings of "arguments", so
    // that vector must not change or go away before the call.
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    // The list has no length; the null pointer marks its end.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 are opened in the child only, so the test's own output is untouched.
    // O_TRUNC drops what an earlier run left under the same log name.
    posix_spawn_file_actions_addopen(&actions, 1, (log.string() + ".out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (log.string() + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

int exitCode(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only that error is retried.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal becomes 128 plus its number, as shells report it: SIGKILL, 9, gives 137. A
    // crash can thus never pass for exit code 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits (bounded) until some process holds the folder's lock.
bool lockHeld(const fs::path& data) {
    // 5000 tries with a millisecond's sleep each give the game at least five seconds to take the
    // lock.
    for (int i = 0; i < 5000; ++i) {
        // Opened without O_CREAT, so the probe never makes the lock file itself; a missing file
        // just means another try.
        const int fd = ::open((data / "instance.lock").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            // LOCK_NB makes flock fail at once with EWOULDBLOCK when another process has the lock.
            // errno is read before close can change it, and closing drops the lock if the probe
            // got it.
            const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(fd);
            if (held) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The saved integers of the planets' progress keys ("planetgreen", not "...percent" or "...lock").
std::map<std::string, long long> planetProgress(const fs::path& data) {
    std::map<std::string, long long> values;
    sqlite3* database = nullptr;
    // Without the create flag a missing database is an error and not a new empty file, and the
    // result is an empty map.
    if (sqlite3_open_v2((data / "preferences.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(database,
                           "SELECT key, value FROM preferences WHERE key LIKE 'planet%' AND typeof(value) = "
                           "'integer' AND key NOT LIKE '%lock'",
                           -1, &s, nullptr);
        // The text pointer is valid only until the next step, so the key is copied into the map on
        // each row.
        while (sqlite3_step(s) == SQLITE_ROW)
            values[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int64(s, 1);
        sqlite3_finalize(s);
    }
    // SQLite wants the handle closed even when opening failed, and closing a null handle does
    // nothing.
    sqlite3_close(database);
    return values;
}

std::vector<std::string> tables(const fs::path& data) {
    std::vector<std::string> names;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2((data / "preferences.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(database, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(database);
    return names;
}

class TwoCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ob-two-copies-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // No session bus: the second copy finds the lock and says so at once.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Set before any game starts, so the children inherit it and keep their runtime files
        // apart from those of the user's session.
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(TwoCopiesTest, ASecondCopyWritesNothingAndTheFirstsProgressOnlyGrows) {
    const fs::path data = root / "data";
    // A complete first run fills the folder, so that there is saved progress to compare at the
    // end.
    ASSERT_EQ(exitCode(startGame(data, 60, 3, root / "zero")), 0);
    // The first copy, paused in the background once it runs.
    const pid_t first = startGame(data, 2000, 21, root / "first");
    ASSERT_GT(first, 0);
    // Waiting for the lock settles which copy is first; without it the second could start early
    // enough to win.
    ASSERT_TRUE(lockHeld(data));
    // A stopped process keeps its lock but writes nothing, so a difference between the two
    // snapshots must come from the second copy.
    kill(first, SIGSTOP);
    const std::map<std::string, long long> before = planetProgress(data);
    // The snapshot maps each path to its bytes, so an added, removed or altered file makes the
    // maps unequal.
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::directory_iterator(data))
        files[entry.path()] = contents(entry.path());

    EXPECT_EQ(exitCode(startGame(data, 1500, 22, root / "second")), 0);
    const std::string said = contents(root / "second.err");
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("[info] Orbital Bloom is already running on the data folder"), std::string::npos)
        << said;
    EXPECT_EQ(contents(root / "second.out"), "") << "it did not play";
    std::map<fs::path, std::string> after;
    for (const auto& entry : fs::directory_iterator(data))
        after[entry.path()] = contents(entry.path());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the whole contents of the files,
    // database included, on a failure.
    EXPECT_TRUE(after == files) << "the second copy changed the data folder";

    // The first copy has to be resumed before it is waited for: a stopped process never exits, and
    // the wait would not end.
    kill(first, SIGCONT);
    EXPECT_EQ(exitCode(first), 0) << contents(root / "first.err");
    const std::map<std::string, long long> end = planetProgress(data);
    // at() throws when a planet's key is gone, so lost progress fails the test just as a smaller
    // value does. Equal values pass.
    for (const auto& [planet, value] : before)
        EXPECT_GE(end.at(planet), value) << planet << " went backwards";
}

TEST_F(TwoCopiesTest, TwoFirstStartsAtOnceLeaveOneTableWithEveryKillOfTheCopyThatPlayed) {
    const fs::path data = root / "fresh";
    // Neither start waits for the other, so either copy may get the lock. The test works out
    // afterwards which one played instead of assuming it.
    const pid_t a = startGame(data, 1500, 31, root / "a");
    const pid_t b = startGame(data, 1500, 32, root / "b");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(exitCode(a), 0) << contents(root / "a.err");
    EXPECT_EQ(exitCode(b), 0) << contents(root / "b.err");
    const bool aPlayed = contents(root / "a.err").find("already running") == std::string::npos;
    const bool bPlayed = contents(root / "b.err").find("already running") == std::string::npos;
    // Asserted because the choice of summary below relies on it: with both or neither playing,
    // aPlayed would pick an arbitrary file.
    ASSERT_NE(aPlayed, bPlayed) << "exactly one copy plays";
    EXPECT_EQ(tables(data), std::vector<std::string>{"preferences"});

    // The match results point into this string, so it must stay alive and unchanged until kills[1]
    // is read at the end.
    const std::string summary = contents(root / (aPlayed ? "a.out" : "b.out"));
    std::smatch kills;
    ASSERT_TRUE(
        std::regex_search(summary, kills, std::regex("autoplay: [0-9.]+ s simulated, ([0-9]+) kills")))
        << summary;
    ASSERT_NE(summary.find("rounds 1,"), std::string::npos)
        << "one round, all of it in the folder's own save";
    // The sum over the planets can equal one run's kills only because the folder started empty;
    // earlier progress would be counted too. With 12 saved for one planet and 5 for another, the
    // summary has to say 17 kills.
    long long saved = 0;
    for (const auto& [planet, value] : planetProgress(data))
        saved += value;
    EXPECT_EQ(saved, std::stoll(kills[1])) << "every kill of the copy that played is saved";
}

} // namespace
