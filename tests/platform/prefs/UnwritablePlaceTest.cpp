// A place the store cannot use (a read-only folder, a read-only or unreadable file, a full disk)
// never moves the file: one error is logged, the values written live in memory, play goes on.
#include "ChildProcess.h"
#include "FileContents.h"
#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TestWorld.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace ob {
namespace {

using std::filesystem::perms;

constexpr perms kReadOnlyFolder = perms::owner_read | perms::owner_exec | perms::group_read |
                                  perms::group_exec | perms::others_read | perms::others_exec;
constexpr perms kOpenFolder = perms::all;
constexpr perms kReadOnlyFile = perms::owner_read | perms::group_read | perms::others_read;
constexpr perms kOpenFile = kReadOnlyFile | perms::owner_write | perms::group_write | perms::others_write;

bool isMovedName(const std::string& name) {
    return name.find(".damaged-") != std::string::npos;
}

void writeHealthyFile(const std::filesystem::path& file, int planetProgress) {
    auto store = SqlitePreferenceStore::open(file);
    store->setInt("planetgreen", planetProgress);
    store->setString("planetToLoad", "planetblue");
}

struct Place {
    const char* name;
    enum class File { None, Healthy, Garbage } file;
    perms folderPermissions;
    perms filePermissions;
};

class UnwritablePlaceTest : public ::testing::TestWithParam<Place> {
  protected:
    test::TemporaryFolder folder_;
};

TEST_P(UnwritablePlaceTest, LogsOneErrorMovesNothingAndKeepsValuesInMemory) {
    const Place& place = GetParam();
    const std::filesystem::path data = folder_ / "data";
    const std::filesystem::path file = data / "preferences.db";
    std::filesystem::create_directory(data);
    if (place.file == Place::File::Healthy) writeHealthyFile(file, 5);
    if (place.file == Place::File::Garbage)
        test::writeFile(file, "not a database, not at all, not even close");
    const std::string bytesBefore = test::readFile(file);
    const std::vector<std::string> entriesBefore = test::folderEntries(data);
    if (place.file != Place::File::None) std::filesystem::permissions(file, place.filePermissions);
    std::filesystem::permissions(data, place.folderPermissions);

    const test::ChildOutcome outcome = test::runInChildProcess(
        [&] {
            test::TestWorld world;
            auto store = SqlitePreferenceStore::open(file);
            EXPECT_FALSE(store->writesToFile());
            EXPECT_EQ(world.countLevel(LogLevel::Error), 1);
            EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
            // What the file held is still read when it can be.
            const bool readable = place.file == Place::File::Healthy && place.filePermissions != perms::none;
            EXPECT_EQ(store->getInt("planetgreen", 0), readable ? 5 : 0);
            EXPECT_EQ(store->getString("planetToLoad", "planetgreen"),
                      readable ? "planetblue" : "planetgreen");
            for (int frame = 0; frame < 5; ++frame) {
                store->setInt("planetgreen", 10 + frame);
                store->setFloat("planetgreenpercent", 0.5f);
                store->commitFrame();
            }
            store->checkpoint();
            EXPECT_EQ(store->getInt("planetgreen", 0), 14);
            EXPECT_EQ(store->getFloat("planetgreenpercent", 0), 0.5f);
            EXPECT_EQ(world.countLevel(LogLevel::Error), 1) << "one error for the run, not one per frame";
            if (!world.log().empty()) {
                EXPECT_NE(world.log().front().text.find(file.string()), std::string::npos);
            }
        },
        /*asUnprivilegedUser=*/true);
    if (outcome == test::ChildOutcome::CannotDropRoot)
        GTEST_SKIP() << "running as root without the right to become an unprivileged user";
    EXPECT_EQ(outcome, test::ChildOutcome::Passed);

    EXPECT_EQ(test::readFile(file), bytesBefore);
    for (const std::string& name : test::folderEntries(data))
        EXPECT_FALSE(isMovedName(name)) << name;
    for (const std::string& name : entriesBefore)
        EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritablePlaceTest,
    ::testing::Values(Place{"ReadOnlyFolderWithoutFile", Place::File::None, kReadOnlyFolder, kOpenFile},
                      Place{"ReadOnlyFolderWithFile", Place::File::Healthy, kReadOnlyFolder, kOpenFile},
                      Place{"ReadOnlyFile", Place::File::Healthy, kOpenFolder, kReadOnlyFile},
                      Place{"UnreadableFile", Place::File::Healthy, kOpenFolder, perms::none},
                      Place{"DamagedFileInReadOnlyFolder", Place::File::Garbage, kReadOnlyFolder, kOpenFile}),
    [](const ::testing::TestParamInfo<Place>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FullDiskTest, AFailingCommitLogsOneErrorAndLeavesTheFileAsLastCommitted) {
    test::TemporaryFolder folder;
    const std::filesystem::path file = folder / "preferences.db";
    writeHealthyFile(file, 5);

    const test::ChildOutcome outcome = test::runInChildProcess([&] {
        test::TestWorld world;
        auto store = SqlitePreferenceStore::open(file);
        ASSERT_TRUE(store->writesToFile());
        // Past this size every file write fails, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1 << 20;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

        const std::string big(2 << 20, 'g');
        store->setString("planetToLoad", big);
        store->setInt("planetgreen", 6);
        store->commitFrame();
        EXPECT_FALSE(store->writesToFile());
        for (int frame = 0; frame < 5; ++frame) {
            store->setInt("planetgreen", 7 + frame);
            store->commitFrame();
        }
        store->checkpoint();
        EXPECT_EQ(world.countLevel(LogLevel::Error), 1);
        EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
        EXPECT_EQ(store->getInt("planetgreen", 0), 11);
        EXPECT_EQ(store->getString("planetToLoad", ""), big);
    });
    EXPECT_EQ(outcome, test::ChildOutcome::Passed);

    test::TestWorld world;
    for (const std::string& name : test::folderEntries(folder.path()))
        EXPECT_FALSE(isMovedName(name)) << name;
    EXPECT_EQ(test::SecondConnection(file).text("PRAGMA integrity_check"), "ok");
    auto store = SqlitePreferenceStore::open(file);
    EXPECT_TRUE(store->writesToFile());
    EXPECT_EQ(store->getInt("planetgreen", 0), 5);
    EXPECT_EQ(store->getString("planetToLoad", ""), "planetblue");
    EXPECT_EQ(world.countLevel(LogLevel::Error) + world.countLevel(LogLevel::Warning), 0);
}

} // namespace
} // namespace ob
