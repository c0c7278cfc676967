// Typed reads and writes with defaults, the same on every store, and the game's facade.
#include "TemporaryFolder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqliteMemory.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/AllocationCounter.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ob {
namespace {

// Runs one set of checks against a store in memory, a SQLite store, and a SQLite store closed and
// opened again between writing and reading. Tests write through store(), then call afterWrites()
// and read from what it returns, which is where the reopened kind swaps in a new object. Two tests
// also count heap allocations once the store is warmed up. The last part checks that the static
// Preferences functions reach whichever store is set.
enum class StoreKind { Memory, Sqlite, SqliteReopened };

// Each store under the same checks; the reopened one reads what a later run of the game reads.
class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store_ = make(); }

    // The path is the same on each call within a test, so a second call opens the file the first
    // one wrote.
    std::unique_ptr<PreferenceStore> make() {
        if (GetParam() == StoreKind::Memory) return std::make_unique<MemoryPreferenceStore>();
        return SqlitePreferenceStore::open(folder_ / "preferences.db");
    }
    // In the reopened kind, a reference obtained here dangles once afterWrites() has run; use the
    // one it returns.
    PreferenceStore& store() { return *store_; }
    // The store to read from after the writes: the same one, or a new one on the same file.
    PreferenceStore& afterWrites() {
        // Commits first, so that the reopened kind finds the writes in the file.
        store_->commitFrame();
        if (GetParam() == StoreKind::SqliteReopened) {
            // Destroyed before make() runs; a plain assignment would open the new store while the
            // old one still had the file open.
            store_.reset();
            store_ = make();
        }
        return *store_;
    }

private:
    // Declared before store_, so it is destroyed after it and the store is gone before its folder.
    test::TemporaryFolder folder_;
    std::unique_ptr<PreferenceStore> store_;
};

enum class Type { Integer, Real, Text };

// Only the field that matches type is written and compared; the others keep their defaults.
struct Sample {
    const char* key;
    Type type;
    int integer = 0;
    float real = 0;
    const char* text = "";
};

// Edge values of each type, and texts that would break SQL built by hand.
const Sample kSamples[] = {
    {"zero", Type::Integer, 0},
    {"lowest", Type::Integer, INT_MIN},
    {"highest", Type::Integer, INT_MAX},
    {"planetgreenpercent", Type::Real, 0, 0.05f},
    {"negative", Type::Real, 0, -1234.5f},
    {"tiny", Type::Real, 0, 1e-30f},
    {"huge", Type::Real, 0, 3e38f},
    {"empty", Type::Text, 0, 0, ""},
    {"planetToLoad", Type::Text, 0, 0, "Планета «зелёная»"},
    {"quoted", Type::Text, 0, 0, "it's \"x\"'); DROP TABLE preferences; --"},
    {"key'); DROP TABLE preferences; --", Type::Integer, 42},
};

// None of the samples holds any of these three values, so a default coming back cannot be mistaken
// for a stored value.
constexpr int kIntDefault = -77;
constexpr float kFloatDefault = -7.5f;
constexpr const char* kTextDefault = "default";

void write(PreferenceStore& store, const Sample& sample) {
    switch (sample.type) {
    case Type::Integer:
        store.setInt(sample.key, sample.integer);
        break;
    case Type::Real:
        store.setFloat(sample.key, sample.real);
        break;
    case Type::Text:
        store.setString(sample.key, sample.text);
        break;
    }
}

TEST_P(StoreTest, EachValueReadsBackUnderItsOwnTypeOnlyAndOtherTypesGiveTheDefault) {
    // All samples are written before any is read, so a key or text that damaged the table would
    // show up in the other samples too.
    for (const Sample& sample : kSamples)
        write(store(), sample);
    PreferenceStore& reader = afterWrites();
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.key);
        // For example, "lowest" must give INT_MIN as an integer, -7.5 as a float and "default" as
        // a string, with no conversion between types.
        EXPECT_EQ(reader.getInt(sample.key, kIntDefault),
                  sample.type == Type::Integer ? sample.integer : kIntDefault);
        EXPECT_EQ(reader.getFloat(sample.key, kFloatDefault),
                  sample.type == Type::Real ? sample.real : kFloatDefault);
        EXPECT_EQ(reader.getString(sample.key, kTextDefault),
                  sample.type == Type::Text ? sample.text : kTextDefault);
    }
}

TEST_P(StoreTest, KeysNeverWrittenReadAsTheirDefaults) {
    store().setInt("planetgreen", 3);
    PreferenceStore& reader = afterWrites();
    // One letter shorter and one letter longer than the stored key: a match by prefix would return
    // 3 here.
    EXPECT_EQ(reader.getInt("planetgree", 0), 0);
    EXPECT_EQ(reader.getInt("planetgreenx", 5), 5);
    EXPECT_EQ(reader.getFloat("planetgreenpercent", 0.25f), 0.25f);
    EXPECT_EQ(reader.getString("planetToLoad", "planetgreen"), "planetgreen");
}

TEST_P(StoreTest, AWriteIsVisibleAtOnceAndTheLastWriteDecidesValueAndType) {
    store().setInt("dificulty", 1);
    EXPECT_EQ(store().getInt("dificulty", 0), 1);
    store().setInt("dificulty", 2);
    EXPECT_EQ(store().getInt("dificulty", 0), 2);
    store().setString("dificulty", "Legendary");
    // The string replaces the integer 2 instead of sitting beside it, so the integer read falls
    // back to its default.
    EXPECT_EQ(store().getInt("dificulty", 0), 0);
    store().setFloat("dificulty", 2.5f);
    EXPECT_EQ(store().getString("dificulty", "none"), "none");

    PreferenceStore& reader = afterWrites();
    EXPECT_EQ(reader.getFloat("dificulty", 0), 2.5f);
    EXPECT_EQ(reader.getInt("dificulty", 0), 0);
    EXPECT_EQ(reader.getString("dificulty", "none"), "none");
}

TEST_P(StoreTest, AFrameOfKnownKeysAllocatesNothing) {
    store().setInt("planetgreen", 0);
    store().setFloat("planetgreenpercent", 0);
    store().setString("planetToLoad", "planetgreen");
    // The three keys exist from here on, so the counted loop only overwrites known keys; in the
    // reopened kind they were read from the file.
    PreferenceStore& played = afterWrites();
    // A first kill and its checkpoint warm the arena's free lists up.
    played.setInt("planetgreen", 1);
    for (int frame = 0; frame < 40; ++frame)
        played.commitFrame();
    // Both counts start after the warm-up. SQLite's figure is a running total, so it is compared
    // with its value at this point.
    const test::AllocationScope counter;
    const std::uint64_t sqliteBefore = SqliteMemory::systemAllocations();
    // Kill 1 is followed by one commit and kill 39 by 39, while kills 40 and 80 have none, so
    // their writes are still pending when the next kill writes. The count starts at 1 and gains
    // 99, which gives the final 100.
    for (int kill = 1; kill < 100; ++kill) {
        played.setInt("planetgreen", played.getInt("planetgreen", 0) + 1);
        played.setFloat("planetgreenpercent", played.getFloat("planetgreenpercent", 0) + 0.05f);
        played.setString("planetToLoad", "planetgreen");
        // The frames after a kill, where the WAL is folded back.
        for (int frame = 0; frame < kill % 40; ++frame)
            played.commitFrame();
    }
    EXPECT_EQ(counter.count(), 0u);
    if (GetParam() != StoreKind::Memory) {
        EXPECT_TRUE(SqliteMemory::installed());
        EXPECT_EQ(SqliteMemory::systemAllocations(), sqliteBefore) << "SQLite reached for the heap";
    }
    EXPECT_EQ(played.getInt("planetgreen", 0), 100);
}

// A first-time flag is written in the middle of a frame, once per install: with room made for
// it at load, that first write and its commit reach no heap, and until then the key is absent
// from the store and from its file.
TEST_P(StoreTest, AReservedKeyHoldsNothingUntilItsFirstWriteWhichAllocatesNothing) {
    store().setInt("planetgreen", 0);
    PreferenceStore& played = afterWrites();
    played.setInt("planetgreen", 1);
    for (int frame = 0; frame < 40; ++frame)
        played.commitFrame();
    // The names are 12 to 23 characters long. libstdc++ keeps up to 15 inside a std::string, so
    // the last two would need the heap if they were copied into one during the counted part.
    constexpr const char* kFlags[] = {"firstGeneric", "firstTimeBarrel", "planetcanyonpercent",
                                      "a flag with a long name"};
    for (const char* flag : kFlags)
        played.reserveKey(flag);
    // Committed before counting starts, so the cost of reserving is not charged to the first
    // writes.
    played.commitFrame();
    // Read as two types, because a placeholder stored under either one would come back in place of
    // the default.
    EXPECT_EQ(played.getInt("firstGeneric", kIntDefault), kIntDefault);
    EXPECT_EQ(played.getString("firstGeneric", kTextDefault), kTextDefault);

    const test::AllocationScope counter;
    const std::uint64_t sqliteBefore = SqliteMemory::systemAllocations();
    for (const char* flag : kFlags) {
        played.setInt(flag, 1);
        played.commitFrame();
    }
    // The loop has just stored this key as the integer 1, so this write also changes its type, and
    // that must not allocate either.
    played.setFloat("planetcanyonpercent", 0.5f);
    played.commitFrame();
    EXPECT_EQ(counter.count(), 0u);
    if (GetParam() != StoreKind::Memory) {
        EXPECT_EQ(SqliteMemory::systemAllocations(), sqliteBefore) << "SQLite reached for the heap";
    }

    PreferenceStore& reader = afterWrites();
    EXPECT_EQ(reader.getInt("firstGeneric", 0), 1);
    EXPECT_EQ(reader.getInt("a flag with a long name", 0), 1);
    EXPECT_EQ(reader.getFloat("planetcanyonpercent", 0), 0.5f);
    reader.reserveKey("firstBomb");
    EXPECT_EQ(reader.getInt("firstGeneric", 0), 1) << "reserving a key leaves the others as they are";
    EXPECT_EQ(reader.getInt("firstBomb", kIntDefault), kIntDefault);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::Sqlite, StoreKind::SqliteReopened),
                         [](const ::testing::TestParamInfo<StoreKind>& caseInfo) {
                             // The returned text becomes part of the test name, so it has to be
                             // unique and free of spaces and punctuation.
                             switch (caseInfo.param) {
                             case StoreKind::Memory:
                                 return "Memory";
                             case StoreKind::Sqlite:
                                 return "Sqlite";
                             case StoreKind::SqliteReopened:
                                 return "SqliteReopened";
                             }
                             return "Unknown";
                         });

class PreferencesTest : public ::testing::Test {
protected:
    void TearDown() override { Preferences::setStore(nullptr); }
};

TEST_F(PreferencesTest, ForwardsToTheStoreSetAndFallsBackToItsOwnMemoryStore) {
    MemoryPreferenceStore chosen;
    Preferences::setStore(&chosen);
    EXPECT_EQ(&Preferences::store(), &chosen);
    Preferences::setInt("unlockLaser", 1);
    Preferences::setFloat("planetbluepercent", 0.5f);
    Preferences::setString("planetToLoad", "planetblue");
    EXPECT_EQ(chosen.getInt("unlockLaser", 0), 1);
    EXPECT_EQ(chosen.getFloat("planetbluepercent", 0), 0.5f);
    EXPECT_EQ(chosen.getString("planetToLoad", ""), "planetblue");
    // The other direction: a value put straight into the store is seen through Preferences, so no
    // separate copy is kept there.
    chosen.setInt("firstBomb", 1);
    EXPECT_EQ(Preferences::getInt("firstBomb", 0), 1);
    EXPECT_EQ(Preferences::getFloat("planetbluepercent", 0), 0.5f);
    EXPECT_EQ(Preferences::getString("planetToLoad", ""), "planetblue");

    Preferences::setStore(nullptr);
    EXPECT_NE(&Preferences::store(), &chosen);
    // The chosen store holds "planetblue" under this key, so getting the default shows that its
    // values did not move to the fallback.
    EXPECT_EQ(Preferences::getString("planetToLoad", "planetgreen"), "planetgreen");
    Preferences::setInt("fallbackKey", 4);
    EXPECT_EQ(Preferences::getInt("fallbackKey", 0), 4);
    // Once replaced, the earlier store receives no further writes.
    EXPECT_EQ(chosen.getInt("fallbackKey", 0), 0);
}

} // namespace
} // namespace ob
