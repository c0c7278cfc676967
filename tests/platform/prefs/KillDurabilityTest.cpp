// Durability under kill -9: a child program commits kills as fast as it can and is killed at a
// random moment; every committed kill must be in the file, whole, with its fraction.
#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "engine/core/Random.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ob {
namespace {

// Forks a child that commits without pause, counts the reports it sends through a pipe, kills it,
// and then inspects the preference file through a separate connection. Every round uses the same
// file, so a child goes on from the count the previous kill left and the stored count may only
// grow. The number of reports awaited is drawn at random, which moves the kill to a different
// point in the child's work.
struct ChildRun {
    int reportsRead = 0;
    int lastReported = 0;
    std::string exit;
};

// Starts the child, reads `reports` committed counts from it, then kills it with SIGKILL.
ChildRun killAfterReports(const std::string& file, int reports) {
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        run.exit = "no pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(OB_PREFS_KILL_CHILD, OB_PREFS_KILL_CHILD, file.c_str(), static_cast<char*>(nullptr));
        // Leaves without running the exit handlers or flushing the buffers inherited from the
        // test; a failed start shows up as "exited with 127".
        _exit(127);
    }
    // The parent has to drop its own writing end: while it stays open, read never sees the end of
    // the stream, and a child that stops early would hang the loop.
    close(pipeEnds[1]);
    int value = 0;
    std::size_t filled = 0;
    while (run.reportsRead < reports) {
        // A pipe carries bytes, not whole ints, so a count may arrive as 3 bytes and then 1;
        // `filled` remembers where the next part goes.
        const ssize_t got =
            read(pipeEnds[0], reinterpret_cast<char*>(&value) + filled, sizeof value - filled);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled == sizeof value) {
            run.lastReported = value;
            ++run.reportsRead;
            filled = 0;
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    // Reaping waits until the child is really gone, so its file locks are released before the
    // checks open the file.
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    if (WIFEXITED(status)) run.exit = "exited with " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) run.exit = "killed by signal " + std::to_string(WTERMSIG(status));
    return run;
}

TEST(KillDurabilityTest, EveryCommittedFrameSurvivesSigkillWholeAndTheFileStaysSound) {
    Random::seed(20240601);
    test::TemporaryFolder folder;
    const std::string file = (folder / "preferences.db").string();
    constexpr int kKills = 200;
    int previousStored = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const int reports = Random::range(1, 61);
        const ChildRun run = killAfterReports(file, reports);
        ASSERT_EQ(run.reportsRead, reports)
            << "kill " << kill << ": the child stopped early (" << run.exit << ")";

        test::SecondConnection check(file);
        ASSERT_EQ(check.text("PRAGMA integrity_check"), "ok") << "kill " << kill;
        const auto count = check.read("planetgreen");
        const auto fraction = check.read("planetgreenpercent");
        ASSERT_EQ(count.type, SQLITE_INTEGER) << "kill " << kill;
        ASSERT_EQ(fraction.type, SQLITE_FLOAT) << "kill " << kill;
        // The stored count may be ahead of the report: the child can commit 58 and die before it
        // writes 58 to the pipe.
        ASSERT_GE(count.integer, run.lastReported) << "kill " << kill << ": a reported commit was lost";
        ASSERT_GE(count.integer, previousStored) << "kill " << kill;
        // This repeats the child's own float division, and a float survives the trip through a
        // double unchanged, so exact equality is right.
        ASSERT_EQ(static_cast<float>(fraction.real), static_cast<float>(count.integer) / 1000.f)
            << "kill " << kill << ": count and fraction of one frame landed apart";
        previousStored = static_cast<int>(count.integer);
    }
}

} // namespace
} // namespace ob
