// The data folder or the preference file removed while the game runs: the next commit notices,
// writes everything the run holds into a new file in the same place, with one warning, and
// saving goes on there.
#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace ob {
namespace {

namespace fs = std::filesystem;

struct Removal {
    const char* name;
    std::function<void(const fs::path& data)> remove;
};

class RemovedFileTest : public ::testing::TestWithParam<Removal> {
protected:
    test::TemporaryFolder folder_;
};

TEST_P(RemovedFileTest, EverythingHeldIsWrittenToANewFileWithOneWarning) {
    const fs::path data = folder_ / "data";
    const fs::path file = data / "preferences.db";
    test::TestWorld world;
    auto store = SqlitePreferenceStore::open(file);
    store->setString("planetToLoad", "planetice");
    store->setInt("unlockLaser", 1);
    store->setInt("planetice", 3);
    store->commitFrame();
    // Not checkpointed: a WAL left behind holds the old file's pages, which must not leak into
    // the new one.

    GetParam().remove(data);
    store->setInt("planetice", 4);
    store->commitFrame();
    ASSERT_TRUE(fs::exists(file));
    ASSERT_EQ(world.countLevel(LogLevel::Warning), 1);
    EXPECT_NE(world.log().front().text.find("removed"), std::string::npos) << world.log().front().text;
    {
        test::SecondConnection after(file);
        EXPECT_EQ(after.read("planetice").integer, 4);
        EXPECT_EQ(after.read("unlockLaser").integer, 1) << "values written before the removal are kept too";
        EXPECT_EQ(after.read("planetToLoad").text, "planetice");
        EXPECT_EQ(after.text("PRAGMA integrity_check"), "ok");
    }

    for (int kill = 5; kill <= 8; ++kill) {
        store->setInt("planetice", kill);
        for (int frame = 0; frame < 40; ++frame)
            store->commitFrame();
    }
    store.reset();
    EXPECT_EQ(SqlitePreferenceStore::open(file)->getInt("planetice", 0), 8);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 1);
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, RemovedFileTest,
    ::testing::Values(
        Removal{"DataFolder", [](const fs::path& data) { fs::remove_all(data); }},
        Removal{"PreferenceFileOnly", [](const fs::path& data) { fs::remove(data / "preferences.db"); }},
        Removal{"FileWalAndIndex",
                [](const fs::path& data) {
                    for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
                        fs::remove(data / name);
                }}),
    [](const ::testing::TestParamInfo<Removal>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace ob
