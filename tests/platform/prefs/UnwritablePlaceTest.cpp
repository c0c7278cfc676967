// A place the store cannot use (a read-only folder, a read-only or unreadable file) never moves
// the file: one error is logged, the values written live in memory, play goes on. Little space
// keeps the file in use: the WAL stays small, and what cannot be written waits for space.
#include "ChildProcess.h"
#include "FileContents.h"
#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TestWorld.h"

#include <algorithm>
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

// The file-size limit stands in for a nearly full disk: past it every write fails, and raising
// it again is the space coming back. Both need no privileges.
void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST(LittleSpaceTest, PlayGoesOnSavingInFortyKibibytesAndAFailedCommitIsSavedOnceSpaceReturns) {
    test::TemporaryFolder folder;
    const std::filesystem::path file = folder / "preferences.db";
    writeHealthyFile(file, 5);
    const std::string big(64 << 10, 'g');

    const test::ChildOutcome outcome = test::runInChildProcess([&] {
        test::TestWorld world;
        std::signal(SIGXFSZ, SIG_IGN);
        auto store = SqlitePreferenceStore::open(file);
        ASSERT_TRUE(store->writesToFile());
        // The index beside the WAL takes 32 KiB of the 40; a WAL growing a page per kill would
        // fill the rest within a few kills.
        limitFileSize(40 << 10);
        for (int kill = 6; kill <= 200; ++kill) {
            store->setInt("planetgreen", kill);
            store->setInt("firstEnemyAwake", 1);
            store->commitFrame();
            for (int frame = 0; frame < 40; ++frame)
                store->commitFrame();
        }
        EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
        EXPECT_EQ(test::SecondConnection(file).read("planetgreen").integer, 200);

        // A value too large for the space left: the commit fails, and so do the tries after it,
        // with one error; every value stays readable.
        store->setString("planetToLoad", big);
        for (int frame = 0; frame < 500; ++frame) {
            store->setInt("planetgreen", 201 + frame / 60);
            store->commitFrame();
        }
        EXPECT_TRUE(store->retrying());
        EXPECT_EQ(world.countLevel(LogLevel::Error), 1);
        EXPECT_EQ(store->getString("planetToLoad", ""), big);
        EXPECT_EQ(test::SecondConnection(file).read("planetgreen").integer, 200);

        limitFileSize(RLIM_INFINITY);
        for (int frame = 0; frame < 200 && store->retrying(); ++frame)
            store->commitFrame();
        EXPECT_FALSE(store->retrying());
        EXPECT_EQ(world.countLevel(LogLevel::Error), 1);
        EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
        test::SecondConnection after(file);
        EXPECT_EQ(after.read("planetgreen").integer, 209);
        EXPECT_EQ(after.read("planetToLoad").text, big);
    });
    EXPECT_EQ(outcome, test::ChildOutcome::Passed);

    test::TestWorld world;
    for (const std::string& name : test::folderEntries(folder.path()))
        EXPECT_FALSE(isMovedName(name)) << name;
    EXPECT_EQ(test::SecondConnection(file).text("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace ob
