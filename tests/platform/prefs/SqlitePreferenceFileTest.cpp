// A preference file read without being written: what a store left in its WAL while it was still
// open counts, and the files stay byte for byte as they were.
#include "platform/prefs/SqlitePreferenceFile.h"

#include "FileContents.h"
#include "TemporaryFolder.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace ob {
namespace {

namespace fs = std::filesystem;

PreferenceValue integer(const char* key, int value) {
    return {key, PreferenceValue::Type::Integer, value, 0, ""};
}
PreferenceValue real(const char* key, float value) {
    return {key, PreferenceValue::Type::Real, 0, value, ""};
}
PreferenceValue text(const char* key, const char* value) {
    return {key, PreferenceValue::Type::Text, 0, 0, value};
}

// The files of a store that never closed (a page's data folder copied while the game ran): some
// values folded into the database, the latest in the WAL alone.
TEST(SqlitePreferenceFileTest, ReadsTheValuesThatAreInTheWalAlone) {
    test::TestWorld world;
    test::TemporaryFolder folder;
    const fs::path copy = folder / "copy";
    fs::create_directories(copy);
    {
        auto store = SqlitePreferenceStore::open(folder / "preferences.db");
        store->setInt("planetgreen", 12);
        store->checkpoint();
        store->setFloat("planetgreenpercent", 0.6f);
        store->setString("planetToLoad", "planetblue");
        store->setInt("planetgreen", 13);
        store->commitFrame();
        ASSERT_GT(test::fileSize(folder / "preferences.db-wal"), 0);
        for (const char* name : {"preferences.db", "preferences.db-wal"})
            fs::copy_file(folder / name, copy / name);
    }
    const std::string database = test::readFile(copy / "preferences.db");
    const std::string wal = test::readFile(copy / "preferences.db-wal");

    const SqlitePreferenceFile::Reading reading = SqlitePreferenceFile::read(copy / "preferences.db");
    ASSERT_EQ(reading.outcome, SqlitePreferenceFile::Outcome::Read) << reading.reason;
    EXPECT_EQ(reading.values,
              (std::vector<PreferenceValue>{text("planetToLoad", "planetblue"), integer("planetgreen", 13),
                                            real("planetgreenpercent", 0.6f)}));
    EXPECT_TRUE(test::readFile(copy / "preferences.db") == database) << "the database was written";
    EXPECT_TRUE(test::readFile(copy / "preferences.db-wal") == wal) << "the WAL was written";
}

TEST(SqlitePreferenceFileTest, AnEmptyFileHoldsNoValuesAndStaysEmpty) {
    test::TemporaryFolder folder;
    test::writeFile(folder / "preferences.db", "");
    const SqlitePreferenceFile::Reading reading = SqlitePreferenceFile::read(folder / "preferences.db");
    EXPECT_EQ(reading.outcome, SqlitePreferenceFile::Outcome::Read) << reading.reason;
    EXPECT_TRUE(reading.values.empty());
    EXPECT_EQ(test::fileSize(folder / "preferences.db"), 0);
}

} // namespace
} // namespace ob
