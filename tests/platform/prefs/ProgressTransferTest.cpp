// Export and import on the desktop: an exported file carries every saved value to a fresh game;
// a damaged or foreign one changes nothing; an import keeps the progress it replaces aside; a
// replaced set of values is what a later run reads, old keys gone.
#include "TemporaryFolder.h"
#include "platform/prefs/FolderProgressTransfer.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace ob {
namespace {

using Type = PreferenceValue::Type;
using Outcome = ProgressTransfer::Outcome;

// Each Game hands this table to its transfer, so a key a test wants to export or import must be
// listed here with the type it is stored as.
std::optional<Type> gameKeys(std::string_view key) {
    if (key == "planetgreen" || key == "dificulty" || key == "firstBomb") return Type::Integer;
    if (key == "planetgreenpercent") return Type::Real;
    if (key == "planetToLoad") return Type::Text;
    return std::nullopt;
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // the caller goes on. Binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << text;
}

// The order of the entries is unspecified, so callers count them or look for a name. A missing
// folder throws.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    return files;
}

void fill(PreferenceStore& store) {
    store.setInt("planetgreen", 17);
    store.setFloat("planetgreenpercent", 0.85f);
    store.setString("planetToLoad", "planetgreen");
    store.setInt("dificulty", 2);
    store.commitFrame();
}

class TransferTest : public ::testing::Test {
protected:
    // One run of the game on a data folder. The transfer is built from *store, so store must stay
    // declared before it.
    struct Game {
        Game(const std::filesystem::path& data, const std::filesystem::path& exports)
            : store(SqlitePreferenceStore::open(data / "preferences.db")),
              transfer(*store, gameKeys, exports, data) {
            // The callback holds this, so a Game must stay where it was built.
            transfer.onReplaced([this] { ++replaced; });
        }
        std::unique_ptr<SqlitePreferenceStore> store;
        FolderProgressTransfer transfer;
        int replaced = 0;
    };

    // Relies on the callback running before exportProgress returns, since it fills a local
    // variable.
    ProgressTransfer::Result exportFrom(Game& game) {
        ProgressTransfer::Result result;
        game.transfer.exportProgress([&result](const ProgressTransfer::Result& r) { result = r; });
        return result;
    }
    // The outcomes an import reports, the first being the request for a file.
    std::vector<ProgressTransfer::Result> importInto(Game& game, const std::filesystem::path& file) {
        // importProgress has to come first: it hands over the callback that importFile then
        // reports to. The final outcome is therefore results.back().
        std::vector<ProgressTransfer::Result> results;
        game.transfer.importProgress([&results](const ProgressTransfer::Result& r) { results.push_back(r); });
        game.transfer.importFile(file);
        return results;
    }

    // The three paths below are built from this member, so it must stay declared first.
    test::TemporaryFolder folder_;
    std::filesystem::path exports_ = folder_ / "Downloads";
    std::filesystem::path first_ = folder_ / "first";
    std::filesystem::path second_ = folder_ / "second";

    void SetUp() override {
        for (const auto& f : {exports_, first_, second_})
            std::filesystem::create_directories(f);
    }
};

TEST_F(TransferTest, AnExportedFileRestoresEveryValueInAFreshGame) {
    // Declared outside the block because the path must outlive the old game, whose store is closed
    // before first_ is opened again below.
    std::filesystem::path file;
    {
        Game old(first_, exports_);
        fill(*old.store);
        const auto result = exportFrom(old);
        ASSERT_EQ(result.outcome, Outcome::Exported) << result.detail;
        // After a successful export the detail is the path of the file written; otherwise it
        // explains the failure.
        file = result.detail;
    }
    EXPECT_EQ(file.parent_path(), exports_);
    EXPECT_TRUE(file.filename().string().starts_with("orbital-bloom-progress-"));
    EXPECT_EQ(filesIn(exports_).size(), 1u) << "a part file was left behind";

    Game fresh(second_, exports_);
    fresh.store->setInt("firstBomb", 1); // a value of the fresh game that the import replaces
    fresh.store->commitFrame();
    const auto results = importInto(fresh, file);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, Outcome::AwaitingFile);
    ASSERT_EQ(results[1].outcome, Outcome::Imported) << results[1].detail;
    EXPECT_EQ(fresh.replaced, 1);
    // Closes the store, so the values compared next come from the file and not from memory.
    fresh.store.reset();
    const auto reopened = SqlitePreferenceStore::open(second_ / "preferences.db");
    Game original(first_, exports_);
    EXPECT_EQ(reopened->values(), original.store->values());
    // The default comes back only if the key is gone; an import that merely merged would leave 1
    // here.
    EXPECT_EQ(reopened->getInt("firstBomb", -1), -1);
}

TEST_F(TransferTest, TheReplacedProgressIsKeptAsAFileThatImportsBack) {
    Game game(first_, exports_);
    fill(*game.store);
    const std::vector<PreferenceValue> before = game.store->values();
    const std::filesystem::path other = folder_ / "other.txt";
    // This file holds a single key, so the import drops the other three that fill() set, and the
    // file put aside has to bring back all four.
    writeFile(other, ProgressFile::write({{"planetgreen", Type::Integer, 3, 0, ""}}));
    ASSERT_EQ(importInto(game, other).back().outcome, Outcome::Imported);
    EXPECT_EQ(game.store->getInt("planetgreen", 0), 3);

    std::filesystem::path aside;
    // The data folder holds the database as well, so the copy is found by its name. It is looked
    // up before the second import, which replaces progress in its turn.
    for (const auto& file : filesIn(first_))
        if (file.filename().string().find("before-import") != std::string::npos) aside = file;
    ASSERT_FALSE(aside.empty());
    ASSERT_EQ(importInto(game, aside).back().outcome, Outcome::Imported);
    EXPECT_EQ(game.store->values(), before);
}

TEST_F(TransferTest, ADamagedOrForeignFileChangesNothing) {
    Game game(first_, exports_);
    fill(*game.store);
    const std::vector<PreferenceValue> before = game.store->values();
    std::string damaged = ProgressFile::write(before);
    // Turns planetgreen's 17 into 97, still a valid number for a known key, so only the checksum
    // gives the change away.
    damaged[damaged.find("17")] = '9';
    const std::filesystem::path bad = folder_ / "bad.txt";
    const std::filesystem::path huge = folder_ / "huge.txt";
    const std::filesystem::path missing = folder_ / "missing.txt";
    writeFile(bad, damaged);
    writeFile(huge, std::string(ProgressFile::kMaximumBytes + 1, 'a'));
    // Four ways to fail: a wrong checksum, a size one byte over the limit, no file at all, and a
    // file of another format, here the game's own open database.
    for (const auto& file : {bad, huge, missing, first_ / "preferences.db"}) {
        EXPECT_EQ(importInto(game, file).back().outcome, Outcome::Rejected) << file;
        EXPECT_EQ(game.store->values(), before) << file;
    }
    EXPECT_EQ(game.replaced, 0);
    // Nothing may be put aside for a file that is then refused, so the check of the file has to
    // come before the copy.
    for (const auto& file : filesIn(first_))
        EXPECT_EQ(file.filename().string().find("before-import"), std::string::npos) << file;
}

TEST_F(TransferTest, AnExportWhereNothingCanBeWrittenSaysSo) {
    // The export folder is never created while the data folder exists, so only the writing of the
    // export can fail.
    Game game(first_, folder_ / "no such folder");
    fill(*game.store);
    EXPECT_EQ(exportFrom(game).outcome, Outcome::Failed);
}

// A replaced set is exactly what the store holds afterwards, in memory and on file.
TEST(ReplaceValuesTest, OldKeysGoAndNewOnesStay) {
    test::TemporaryFolder folder;
    // Against the a = 1 and b = 2 stored below, this set drops a, changes b from integer to real
    // and adds c. It is listed in key order because values() is compared with it directly.
    const std::vector<PreferenceValue> next{{"b", Type::Real, 0, 0.5f, ""}, {"c", Type::Text, 0, 0, "x"}};
    MemoryPreferenceStore memory;
    auto sqlite = SqlitePreferenceStore::open(folder / "p.db");
    for (PreferenceStore* store :
         {static_cast<PreferenceStore*>(&memory), static_cast<PreferenceStore*>(sqlite.get())}) {
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->commitFrame();
        store->replaceValues(next);
        // Checked before commitFrame: the replacement shows in memory at once, and the file is
        // checked after reopening.
        EXPECT_EQ(store->values(), next);
        EXPECT_EQ(store->getInt("a", -1), -1);
        store->commitFrame();
    }
    sqlite.reset();
    EXPECT_EQ(SqlitePreferenceStore::open(folder / "p.db")->values(), next);
    // An empty set empties the file too.
    sqlite = SqlitePreferenceStore::open(folder / "p.db");
    // With no new rows to write, the removal of the old ones alone must still count as a change to
    // commit.
    sqlite->replaceValues({});
    sqlite->commitFrame();
    sqlite.reset();
    EXPECT_TRUE(SqlitePreferenceStore::open(folder / "p.db")->values().empty());
}

TEST(ExportFolderTest, TheDesktopsDownloadFolderFirst) {
    test::TemporaryFolder home;
    const char* oldHome = std::getenv("HOME");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    // If set, this variable would name another place for user-dirs.dirs than the .config folder
    // made below.
    unsetenv("XDG_CONFIG_HOME");
    // Folders are added from the least to the most preferred, and each must win over those already
    // there: the fallback, then Documents, then Downloads, then the folder named in
    // user-dirs.dirs.
    EXPECT_EQ(FolderProgressTransfer::defaultExportFolder("/fallback"), "/fallback");
    std::filesystem::create_directories(home / "Documents");
    EXPECT_EQ(FolderProgressTransfer::defaultExportFolder("/fallback"), home / "Documents");
    std::filesystem::create_directories(home / "Downloads");
    EXPECT_EQ(FolderProgressTransfer::defaultExportFolder("/fallback"), home / "Downloads");
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / "Téléchargements");
    // $HOME is written literally, so the lookup has to expand it itself to arrive at the folder in
    // the temporary home.
    writeFile(home / ".config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n");
    EXPECT_EQ(FolderProgressTransfer::defaultExportFolder("/fallback"), home / "Téléchargements");
    setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
} // namespace ob
