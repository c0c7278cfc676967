// A file that is not a database, or a damaged one, is moved aside with its -wal and -shm files
// and play goes on with a fresh store.
#include "FileContents.h"
#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "engine/core/Random.h"
#include "platform/prefs/SqlitePreferenceFile.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob {
namespace {

std::string randomBytes(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(Random::range(0, 256));
    return bytes;
}

// A real preference file with enough rows to span several pages.
std::string healthyDatabase(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "healthy.db";
    {
        auto store = SqlitePreferenceStore::open(file);
        // 200 values of 100 characters are 20,000 bytes, so the file exceeds four 4096-byte pages
        // and the damage cases below have data to hit.
        for (int i = 0; i < 200; ++i)
            store->setString("planet" + std::to_string(i), std::string(100, 'x'));
        // Brings rows still in the WAL into the main file, the only one read back below.
        store->checkpoint();
    }
    return test::readFile(file);
}

// One way to spoil the file. The function returns the bytes to plant and gets the folder because
// some cases first build a real database there.
struct Damage {
    const char* name;
    std::function<std::string(const std::filesystem::path& folder)> contents;
};

class DamagedFileTest : public ::testing::TestWithParam<Damage> {
protected:
    // The damaged preference file with a WAL of noise beside it, and a WAL index of noise too
    // where `withIndex`.
    void plant(bool withIndex) {
        damaged_ = GetParam().contents(folder_.path());
        wal_ = randomBytes(3000);
        std::filesystem::remove(folder_ / "healthy.db");
        test::writeFile(file_, damaged_);
        test::writeFile(folder_ / "preferences.db-wal", wal_);
        if (withIndex) test::writeFile(folder_ / "preferences.db-shm", randomBytes(3000));
    }

    test::TestWorld world_;
    test::TemporaryFolder folder_;
    const std::filesystem::path file_ = folder_ / "preferences.db";
    std::string damaged_;
    std::string wal_;
};

TEST_P(DamagedFileTest, IsMovedAsideWithItsJournalFilesAndAFreshStoreWorks) {
    plant(true);

    {
        auto store = SqlitePreferenceStore::open(file_);
        EXPECT_TRUE(store->writesToFile());
        EXPECT_EQ(store->getInt("planet0", -1), -1);
        store->setInt("planetgreen", 1);
    }
    ASSERT_EQ(world_.countLevel(LogLevel::Warning), 1);
    EXPECT_EQ(world_.countLevel(LogLevel::Error), 0);

    // One set of three moved files, named alike, holding exactly the old bytes.
    std::string moved;
    for (const std::string& name : test::folderEntries(folder_.path()))
        if (name.find(".damaged-") != std::string::npos && name.ends_with(".db")) moved = name;
    ASSERT_FALSE(moved.empty()) << "no moved database in the folder";
    const std::filesystem::path movedFile = folder_ / moved;
    EXPECT_TRUE(test::readFile(movedFile) == damaged_) << "the moved database differs from the damaged one";
    EXPECT_TRUE(test::readFile(folder_ / (moved + "-wal")) == wal_)
        << "the moved WAL differs from the old one";
    // The -shm is only SQLite's index of the WAL, rebuilt by whoever opens it: it moves along,
    // but its bytes are SQLite's business.
    EXPECT_TRUE(std::filesystem::exists(folder_ / (moved + "-shm")));
    const std::string& warning = world_.log().front().text;
    EXPECT_NE(warning.find(movedFile.string()), std::string::npos) << warning;

    auto reopened = SqlitePreferenceStore::open(file_);
    EXPECT_EQ(reopened->getInt("planetgreen", 0), 1);
    EXPECT_EQ(test::SecondConnection(file_).text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(world_.countLevel(LogLevel::Warning), 1) << "the fresh file must not be moved again";
}

// The page's earlier store, copied from the browser's storage with its WAL (the index beside it
// stays behind), is only read: found damaged, it is left byte for byte as it was.
TEST_P(DamagedFileTest, IsFoundDamagedByAReadingAndLeftAsItWas) {
    plant(false);

    const SqlitePreferenceFile::Reading reading = SqlitePreferenceFile::read(file_);
    EXPECT_EQ(reading.outcome, SqlitePreferenceFile::Outcome::Damaged) << reading.reason;
    EXPECT_FALSE(reading.reason.empty());
    EXPECT_TRUE(reading.values.empty());
    EXPECT_TRUE(test::readFile(file_) == damaged_) << "the damaged file was changed";
    EXPECT_TRUE(test::readFile(folder_ / "preferences.db-wal") == wal_) << "its WAL was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    ::testing::Values(Damage{"GarbageBytes", [](const std::filesystem::path&) { return randomBytes(5000); }},
                      Damage{"ATextFile",
                             [](const std::filesystem::path&) { return std::string("planetgreen=12\n"); }},
                      Damage{"TruncatedDatabase",
                             [](const std::filesystem::path& folder) {
                                 std::string bytes = healthyDatabase(folder);
                                 // The start of the file, with SQLite's header, survives, so a
                                 // check of the header text alone would not notice this damage.
                                 return bytes.substr(0, bytes.size() / 2);
                             }},
                      Damage{"OverwrittenPage",
                             [](const std::filesystem::path& folder) {
                                 std::string bytes = healthyDatabase(folder);
                                 const std::string noise = randomBytes(4096);
                                 // Overwrites bytes 8192 to 12287, the third page if pages are
                                 // 4096 bytes. The header and the file's length stay as they were,
                                 // and the file must be at least 8192 bytes long or replace()
                                 // throws.
                                 return bytes.replace(2 * 4096, noise.size(), noise);
                             }}),
    [](const ::testing::TestParamInfo<Damage>& caseInfo) { return std::string(caseInfo.param.name); });

// Each open moves the planted text aside and reset() closes the fresh store at once, so the second
// text can be written over it. The two moves may come very close together, and their names must
// still differ.
TEST(DamagedFileNamesTest, ALaterDamagedFileNeverReplacesAnEarlierOne) {
    test::TestWorld world;
    test::TemporaryFolder folder;
    const std::filesystem::path file = folder / "preferences.db";
    test::writeFile(file, "first");
    SqlitePreferenceStore::open(file).reset();
    test::writeFile(file, "second");
    SqlitePreferenceStore::open(file).reset();

    std::vector<std::string> contents;
    for (const std::string& name : test::folderEntries(folder.path()))
        if (name.find(".damaged-") != std::string::npos && name.ends_with(".db"))
            contents.push_back(test::readFile(folder / name));
    // Sorted by content, so the check does not depend on how the moved files are named.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace ob
