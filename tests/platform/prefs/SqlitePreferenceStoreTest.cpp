// What the SQLite store puts in its file, and when: one transaction per frame, nothing between
// commits, checkpoints only when asked, and typed reads of whatever the file holds.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "FileContents.h"
#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <thread>

namespace ob {
namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder_ / "preferences.db"; }
    std::filesystem::path wal() const { return folder_ / "preferences.db-wal"; }
    // Frames in the WAL: a 32-byte header, then one page plus a 24-byte header per frame.
    std::int64_t walFrames(int pageSize = 4096) const {
        const std::int64_t size = test::fileSize(wal());
        return size <= 32 ? 0 : (size - 32) / (pageSize + 24);
    }

    test::TestWorld world_; // captures the log
    test::TemporaryFolder folder_;
};

TEST_F(SqliteStoreTest, WritesReachTheFileOnlyAtCommitFrameAllTogether) {
    auto store = SqlitePreferenceStore::open(file());
    ASSERT_TRUE(store->writesToFile());
    test::SecondConnection other(file());
    const std::int64_t walBefore = test::fileSize(wal());

    store->setInt("planetgreen", 7);
    store->setFloat("planetgreenpercent", 0.35f);
    store->setString("planetToLoad", "planetgreen");
    EXPECT_EQ(other.read("planetgreen").type, 0);
    EXPECT_EQ(other.read("planetgreenpercent").type, 0);
    EXPECT_EQ(test::fileSize(wal()), walBefore) << "nothing may be written between commits";

    store->commitFrame();
    EXPECT_EQ(other.read("planetgreen").type, SQLITE_INTEGER);
    EXPECT_EQ(other.read("planetgreen").integer, 7);
    EXPECT_EQ(other.read("planetgreenpercent").type, SQLITE_FLOAT);
    EXPECT_EQ(static_cast<float>(other.read("planetgreenpercent").real), 0.35f);
    EXPECT_EQ(other.read("planetToLoad").type, SQLITE_TEXT);
    EXPECT_EQ(other.read("planetToLoad").text, "planetgreen");

    const std::int64_t walAfter = test::fileSize(wal());
    store->commitFrame();
    EXPECT_EQ(test::fileSize(wal()), walAfter) << "a frame without writes must not touch the file";
    EXPECT_EQ(world_.countLevel(LogLevel::Warning) + world_.countLevel(LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, AFrameIsOneTransactionHoweverManyKeysItWrites) {
    auto store = SqlitePreferenceStore::open(file());
    store->setInt("planetgreen", 1);
    store->setFloat("planetgreenpercent", 0.05f);
    store->checkpoint();
    ASSERT_EQ(test::fileSize(wal()), 0);

    // Both rows sit on one page: one transaction appends that page once; a transaction per key
    // would append it twice.
    store->setInt("planetgreen", 2);
    store->setFloat("planetgreenpercent", 0.1f);
    store->setInt("planetgreen", 3);
    store->commitFrame();
    EXPECT_EQ(walFrames(), 1);
    EXPECT_EQ(test::SecondConnection(file()).read("planetgreen").integer, 3);
}

TEST_F(SqliteStoreTest, AFrameWithAWriteNeverFoldsTheWalBackAndACheckpointEmptiesIt) {
    auto store = SqlitePreferenceStore::open(file());
    // More commits than SQLite's automatic checkpoint threshold (1000 pages), which would
    // otherwise fold the WAL in the middle of some frame's commit.
    constexpr int kCommits = 1100;
    for (int i = 1; i <= kCommits; ++i) {
        store->setInt("planetgreen", i);
        store->commitFrame();
    }
    EXPECT_GE(walFrames(), kCommits);

    store->checkpoint();
    EXPECT_EQ(test::fileSize(wal()), 0);
    // The database file alone now holds everything, as a backup copy of it would.
    test::TemporaryFolder elsewhere;
    std::filesystem::copy_file(file(), elsewhere / "copy.db");
    EXPECT_EQ(SqlitePreferenceStore::open(elsewhere / "copy.db")->getInt("planetgreen", 0), kCommits);
}

// A kill now and then, as in play: the frames between kills fold the WAL back, so it never
// holds more than a few commits however long the game runs.
TEST_F(SqliteStoreTest, QuietFramesKeepTheWalAtAFewPages) {
    auto store = SqlitePreferenceStore::open(file());
    std::int64_t largest = 0;
    for (int kill = 1; kill <= 300; ++kill) {
        store->setInt("planetgreen", kill);
        store->setFloat("planetgreenpercent", static_cast<float>(kill) / 300.f);
        store->commitFrame();
        largest = std::max(largest, walFrames());
        for (int frame = 0; frame < kill % 50; ++frame)
            store->commitFrame();
    }
    // Eight commits of a busy spell fold back at the first frame without a write; kills in
    // back-to-back frames may add one or two before it comes.
    EXPECT_LE(largest, 10) << "frames in the WAL at its largest";
    EXPECT_LE(test::fileSize(wal()), 16384 + 4096 + 24 + 32);
    EXPECT_EQ(test::SecondConnection(file()).read("planetgreen").integer, 300);
}

TEST_F(SqliteStoreTest, RewritingTheValueAKeyHoldsTouchesNoFile) {
    auto store = SqlitePreferenceStore::open(file());
    store->setInt("firstEnemyAwake", 1);
    store->setFloat("planetgreenpercent", 0.25f);
    store->setString("planetToLoad", "planetice");
    store->commitFrame();
    const std::int64_t walBefore = test::fileSize(wal());
    for (int wake = 0; wake < 10; ++wake) {
        store->setInt("firstEnemyAwake", 1);
        store->setFloat("planetgreenpercent", 0.25f);
        store->setString("planetToLoad", "planetice");
        store->commitFrame();
    }
    EXPECT_EQ(test::fileSize(wal()), walBefore);
    store->setInt("firstEnemyAwake", 2);
    store->commitFrame();
    EXPECT_GT(test::fileSize(wal()), walBefore) << "a changed value is written";
}

// The reason SQLite gives, not the "not an error" of the rollback that follows it.
TEST_F(SqliteStoreTest, ARefusedCommitIsLoggedWithItsOwnReasonAndKeptForLater) {
    auto store = SqlitePreferenceStore::open(file());
    store->setInt("planetgreen", 1);
    store->commitFrame();
    test::SecondConnection other(file());
    ASSERT_EQ(other.execute("CREATE TRIGGER refuse BEFORE UPDATE ON preferences "
                            "BEGIN SELECT RAISE(ABORT, 'no saving today'); END"),
              SQLITE_OK);
    store->setInt("planetgreen", 2);
    store->commitFrame();
    ASSERT_EQ(world_.countLevel(LogLevel::Error), 1);
    EXPECT_NE(world_.log().back().text.find("no saving today"), std::string::npos)
        << world_.log().back().text;
    EXPECT_TRUE(store->retrying());

    ASSERT_EQ(other.execute("DROP TRIGGER refuse"), SQLITE_OK);
    for (int frame = 0; frame < 200 && store->retrying(); ++frame)
        store->commitFrame();
    EXPECT_EQ(other.read("planetgreen").integer, 2);
    EXPECT_EQ(world_.countLevel(LogLevel::Error), 1);
}

TEST_F(SqliteStoreTest, ClosingCommitsWhatTheLastFrameLeftPending) {
    SqlitePreferenceStore::open(file())->setString("planetToLoad", "planetred");
    EXPECT_EQ(SqlitePreferenceStore::open(file())->getString("planetToLoad", ""), "planetred");
}

TEST_F(SqliteStoreTest, ALockHeldElsewhereDelaysTheCommitWithoutLosingIt) {
    auto store = SqlitePreferenceStore::open(file());
    test::SecondConnection other(file());
    ASSERT_EQ(other.execute("BEGIN IMMEDIATE"), SQLITE_OK);

    store->setInt("firstBomb", 1);
    store->commitFrame();
    store->setInt("firstAmmo", 1);
    store->commitFrame();
    EXPECT_EQ(store->getInt("firstBomb", 0), 1);
    EXPECT_EQ(world_.countLevel(LogLevel::Warning), 1);
    EXPECT_EQ(world_.countLevel(LogLevel::Error), 0);

    ASSERT_EQ(other.execute("ROLLBACK"), SQLITE_OK);
    EXPECT_EQ(other.read("firstBomb").type, 0);
    EXPECT_TRUE(store->retrying());
    // The next try comes a couple of seconds of frames later.
    for (int frame = 0; frame < 200 && store->retrying(); ++frame)
        store->commitFrame();
    EXPECT_FALSE(store->retrying());
    EXPECT_EQ(other.read("firstBomb").integer, 1);
    EXPECT_EQ(other.read("firstAmmo").integer, 1);
    EXPECT_TRUE(store->writesToFile());
}

// Two first starts at once: the one that finds the new file locked waits for the other instead
// of giving up saving for the whole run.
TEST_F(SqliteStoreTest, ALockHeldForAMomentAtOpenIsWaitedFor) {
    std::ofstream{file()}; // the other start has just made the file
    test::SecondConnection other(file());
    ASSERT_EQ(other.execute("BEGIN EXCLUSIVE"), SQLITE_OK);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.execute("ROLLBACK");
    });
    auto store = SqlitePreferenceStore::open(file());
    release.join();
    EXPECT_TRUE(store->writesToFile());
    EXPECT_EQ(world_.countLevel(LogLevel::Error), 0);
    store->setInt("planetgreen", 3);
    store->commitFrame();
    EXPECT_EQ(test::SecondConnection(file()).read("planetgreen").integer, 3);
}

TEST_F(SqliteStoreTest, ALockThatStaysIsNamedAsTheCauseAtOpen) {
    std::ofstream{file()};
    test::SecondConnection other(file());
    ASSERT_EQ(other.execute("BEGIN EXCLUSIVE"), SQLITE_OK);
    auto store = SqlitePreferenceStore::open(file());
    EXPECT_FALSE(store->writesToFile());
    ASSERT_EQ(world_.countLevel(LogLevel::Error), 1);
    const std::string& error = world_.log().back().text;
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    EXPECT_EQ(error.find("can be written"), std::string::npos)
        << "not the advice for a read-only place: " << error;
    other.execute("ROLLBACK");
}

TEST_F(SqliteStoreTest, ValuesOfTypesTheGameNeverWritesReadAsDefaults) {
    SqlitePreferenceStore::open(file());
    {
        test::SecondConnection other(file());
        ASSERT_EQ(other.execute(
                      "INSERT INTO preferences(key, value) VALUES ('dificulty', '2'), ('planetgreen', 3.0), "
                      "('planetgreenpercent', 1), ('planetToLoad', 7), ('firstTime', x'01'), "
                      "('unlockLaser', NULL), ('firstRunner', 4294967297), ('firstAmmo', 1)"),
                  SQLITE_OK);
    }
    auto store = SqlitePreferenceStore::open(file());
    EXPECT_EQ(store->getInt("dificulty", 0), 0);
    EXPECT_EQ(store->getString("dificulty", "none"), "2");
    EXPECT_EQ(store->getInt("planetgreen", -1), -1);
    EXPECT_EQ(store->getFloat("planetgreen", -1), 3.0f);
    EXPECT_EQ(store->getFloat("planetgreenpercent", 0), 0);
    EXPECT_EQ(store->getInt("planetgreenpercent", 0), 1);
    EXPECT_EQ(store->getString("planetToLoad", "planetgreen"), "planetgreen");
    EXPECT_EQ(store->getInt("firstTime", 0), 0);
    EXPECT_EQ(store->getString("firstTime", "none"), "none");
    EXPECT_EQ(store->getInt("unlockLaser", 5), 5);
    EXPECT_EQ(store->getInt("firstRunner", 0), 0) << "an integer beyond int must not wrap";
    EXPECT_EQ(store->getInt("firstAmmo", 0), 1);
}

} // namespace
} // namespace ob
