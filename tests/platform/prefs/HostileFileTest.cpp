// Files and folders the store may find where its preference file should be. A file that is not
// the game's is moved aside byte for byte and play starts fresh beside it; a file of the game's
// is used as it is; a place the store cannot use is left alone and play keeps its values in
// memory. Each ends with the cause named in one line of the log.
#include "FileContents.h"
#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "platform/prefs/PreferenceSchema.h"
#include "platform/prefs/SqliteMemory.h"
#include "platform/prefs/SqlitePreferenceFile.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>

namespace ob {
namespace {

namespace fs = std::filesystem;

// A file made by another program (or by hand) through SQLite itself.
void database(const fs::path& file, const std::string& sql, bool keepWal = false) {
    SqliteMemory::install();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

const std::string kOurTable = std::string(PreferenceSchema::kCreateTable) + ";";
const std::string kProgress = "INSERT INTO preferences(key, value) VALUES ('planetgreen', 7);";
const std::string kOurMark =
    "PRAGMA application_id=" + std::to_string(PreferenceSchema::kApplicationId) + ";";

enum class Fate {
    UsedInPlace, // the game's own file: its progress is read and play saves into it
    MovedAside, // kept byte for byte under another name; play starts fresh in a new file
    LeftAlone, // the place cannot be used: nothing changes on disk, values live in memory
};

struct Hostile {
    const char* name;
    std::function<void(const fs::path& data)> plant; // fills the data folder (or puts a file in its place)
    Fate fate;
    int progress; // "planetgreen" as the store reads it after opening
    const char* cause; // in the one line logged (none for a file used in place)
};

const Hostile kHostiles[] = {
    {"TableWithoutAKeyPrimaryKey",
     [](const fs::path& d) {
         database(d / "preferences.db", "CREATE TABLE preferences(key TEXT, value);" + kProgress);
     },
     Fate::MovedAside, 0, "has another shape"},
    {"TableWithAnotherColumn",
     [](const fs::path& d) {
         database(d / "preferences.db",
                  "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value, owner) WITHOUT ROWID;" +
                      kProgress);
     },
     Fate::MovedAside, 0, "has another shape"},
    {"PreferencesIsAView",
     [](const fs::path& d) {
         database(d / "preferences.db",
                  "CREATE TABLE settings(k, v); INSERT INTO settings VALUES ('planetgreen', 7);"
                  "CREATE VIEW preferences AS SELECT k AS key, v AS value FROM settings;");
     },
     Fate::MovedAside, 0, "\"preferences\" is a view"},
    {"CheckThatRefusesInserts",
     [](const fs::path& d) {
         database(d / "preferences.db", "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value, "
                                        "CHECK (key = 'planetgreen')) WITHOUT ROWID;" +
                                            kProgress);
     },
     Fate::MovedAside, 0, "has another shape"},
    {"TriggerThatRefusesInserts",
     [](const fs::path& d) {
         database(d / "preferences.db", kOurTable + kProgress +
                                            "CREATE TRIGGER guard BEFORE INSERT ON preferences "
                                            "BEGIN SELECT RAISE(ABORT, 'read only'); END;");
     },
     Fate::MovedAside, 0, "trigger \"guard\""},
    {"AnotherProgramsMark",
     [](const fs::path& d) {
         database(d / "preferences.db", "PRAGMA application_id=1234;" + kOurTable + kProgress);
     },
     Fate::MovedAside, 0, "application id 1234"},
    {"OurFileWithAForeignWal",
     [](const fs::path& d) {
         database(d / "preferences.db", "PRAGMA journal_mode=WAL;" + kOurMark + kOurTable + kProgress);
         database(d / "preferences.db", "CREATE TABLE intruder(x);", /*keepWal=*/true);
     },
     Fate::MovedAside, 0, "\"intruder\""},
    {"OurFileWithTheReminderSchedule",
     [](const fs::path& d) {
         database(d / "preferences.db",
                  kOurMark + kOurTable + kProgress +
                      "CREATE TABLE reminders(id INTEGER PRIMARY KEY AUTOINCREMENT, fire_at);"
                      "INSERT INTO reminders(fire_at) VALUES (0);");
     },
     Fate::UsedInPlace, 7, ""},
    {"OurFileFromBeforeFilesWereMarked",
     [](const fs::path& d) { database(d / "preferences.db", kOurTable + kProgress); }, Fate::UsedInPlace, 7,
     ""},
    {"OurMarkedFile",
     [](const fs::path& d) { database(d / "preferences.db", kOurMark + kOurTable + kProgress); },
     Fate::UsedInPlace, 7, ""},
    {"FileIsAFolder",
     [](const fs::path& d) {
         fs::create_directories(d / "preferences.db");
         test::writeFile(d / "preferences.db" / "notes.txt", "mine");
     },
     Fate::LeftAlone, 0, "Cannot open"},
    {"DataFolderIsAFile",
     [](const fs::path& d) {
         fs::remove(d);
         test::writeFile(d, "a file where the folder should be");
     },
     Fate::LeftAlone, 0, "Cannot open"},
};

// Every regular file under `place` (or `place` itself), by path, with its bytes.
std::map<fs::path, std::string> snapshot(const fs::path& place) {
    std::map<fs::path, std::string> files;
    if (fs::is_regular_file(place)) files[place] = test::readFile(place);
    if (fs::is_directory(place))
        for (const auto& entry : fs::recursive_directory_iterator(place))
            if (entry.is_regular_file() && !entry.path().string().ends_with("-shm"))
                files[entry.path()] = test::readFile(entry.path());
    return files;
}

class HostileFileTest : public ::testing::TestWithParam<Hostile> {
protected:
    test::TemporaryFolder folder_;
};

TEST_P(HostileFileTest, TheFileMeetsItsFateAndPlayGoesOn) {
    const Hostile& hostile = GetParam();
    const fs::path data = folder_ / "data";
    const fs::path file = data / "preferences.db";
    fs::create_directories(data);
    hostile.plant(data);
    const std::map<fs::path, std::string> before = snapshot(data);

    test::TestWorld world;
    {
        auto store = SqlitePreferenceStore::open(file);
        EXPECT_EQ(store->getInt("planetgreen", 0), hostile.progress);
        EXPECT_EQ(store->writesToFile(), hostile.fate != Fate::LeftAlone);
        store->setInt("planetgreen", hostile.progress + 1);
        store->commitFrame();
        EXPECT_EQ(store->getInt("planetgreen", 0), hostile.progress + 1);
    }

    const int warnings = world.countLevel(LogLevel::Warning);
    const int errors = world.countLevel(LogLevel::Error);
    EXPECT_EQ(warnings, hostile.fate == Fate::MovedAside ? 1 : 0);
    EXPECT_EQ(errors, hostile.fate == Fate::LeftAlone ? 1 : 0);
    if (*hostile.cause) {
        ASSERT_EQ(world.log().size(), 1u);
        const std::string& line = world.log().front().text;
        EXPECT_NE(line.find(hostile.cause), std::string::npos) << line;
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    }

    switch (hostile.fate) {
    case Fate::UsedInPlace: {
        test::SecondConnection after(file);
        EXPECT_EQ(after.read("planetgreen").integer, hostile.progress + 1);
        EXPECT_EQ(after.text("PRAGMA application_id"), std::to_string(PreferenceSchema::kApplicationId))
            << "the game's file is marked as such from now on";
        break;
    }
    case Fate::MovedAside: {
        // Every planted file is found again, whole, under the moved name.
        for (const auto& [path, bytes] : before) {
            std::string name = path.filename().string();
            name.replace(0, std::string("preferences").size(), "");
            bool found = false;
            for (const std::string& entry : test::folderEntries(data))
                if (entry.find(".foreign-") != std::string::npos && entry.ends_with(name) &&
                    test::readFile(data / entry) == bytes)
                    found = true;
            EXPECT_TRUE(found) << path.filename() << " was not kept byte for byte";
        }
        auto reopened = SqlitePreferenceStore::open(file);
        EXPECT_EQ(reopened->getInt("planetgreen", 0), 1);
        EXPECT_EQ(test::SecondConnection(file).text("PRAGMA application_id"),
                  std::to_string(PreferenceSchema::kApplicationId));
        EXPECT_EQ(world.countLevel(LogLevel::Warning), 1) << "the fresh file is the game's own";
        break;
    }
    case Fate::LeftAlone:
        EXPECT_EQ(snapshot(data), before);
        break;
    }
}

// Read without being opened for writing (the page's earlier store), a file meets the same
// verdict, and nothing of what lies there changes.
TEST_P(HostileFileTest, AReadingOnlyGivesTheSameVerdictAndChangesNothing) {
    const Hostile& hostile = GetParam();
    const fs::path data = folder_ / "data";
    fs::create_directories(data);
    hostile.plant(data);
    const std::map<fs::path, std::string> before = snapshot(data);

    test::TestWorld world;
    const SqlitePreferenceFile::Reading reading = SqlitePreferenceFile::read(data / "preferences.db");
    using Outcome = SqlitePreferenceFile::Outcome;
    const Outcome expected = hostile.fate == Fate::UsedInPlace  ? Outcome::Read
                             : hostile.fate == Fate::MovedAside ? Outcome::Foreign
                                                                : Outcome::Missing;
    EXPECT_EQ(reading.outcome, expected) << reading.reason;
    if (hostile.fate == Fate::MovedAside) {
        EXPECT_NE(reading.reason.find(hostile.cause), std::string::npos) << reading.reason;
    }
    int progress = 0;
    for (const PreferenceValue& value : reading.values)
        if (value.key == "planetgreen") progress = value.integer;
    EXPECT_EQ(progress, hostile.progress);
    EXPECT_EQ(reading.values.size(), hostile.fate == Fate::UsedInPlace ? 1u : 0u);
    EXPECT_EQ(snapshot(data), before);
    EXPECT_TRUE(world.log().empty()) << "the reader's caller says what happened";
}

INSTANTIATE_TEST_SUITE_P(Places, HostileFileTest, ::testing::ValuesIn(kHostiles),
                         [](const ::testing::TestParamInfo<Hostile>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

} // namespace
} // namespace ob
