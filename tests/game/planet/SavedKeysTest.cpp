// The saved keys: defaults on an empty store, the show-once protocol, and values surviving a
// restart of the real store.
#include "game/planet/SavedKeys.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ob::game {
namespace {

class SavedKeysTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::setStore(&store); }
    void TearDown() override { Preferences::setStore(nullptr); }
    MemoryPreferenceStore store;
};

TEST_F(SavedKeysTest, EveryKeyReadsItsDefaultOnAnEmptyStore) {
    EXPECT_EQ(load(keys::planetToLoad), "planetgreen");
    for (const IntKey& key : {keys::dificulty, keys::unlockLaser, keys::firstEnemyAwake})
        EXPECT_EQ(load(key), 0) << key.name;
    for (const IntKey& key : keys::informationFlags) EXPECT_EQ(load(key), 0) << key.name;
    EXPECT_EQ(loadPlanetProgress("planetgreen"), 0);
    EXPECT_EQ(loadPlanetPercent("planetgreen"), 0.f);
    EXPECT_EQ(loadPlanetUnlock("planetgreen"), 0);
}

TEST_F(SavedKeysTest, PlanetKeysAreFormedFromTheName) {
    savePlanetProgress("planetice", 3);
    savePlanetPercent("planetice", 0.25f);
    savePlanetUnlock("planetice", 1);
    EXPECT_EQ(store.getInt("planetice", -1), 3);
    EXPECT_EQ(store.getFloat("planeticepercent", -1), 0.25f);
    EXPECT_EQ(store.getInt("planeticelock", -1), 1);
}

TEST_F(SavedKeysTest, ShowOnceWritesTheFlagFirstAndOnlyOnce) {
    EXPECT_TRUE(claimFirstTime(keys::firstRunner));
    EXPECT_EQ(store.getInt("firstRunner", 0), 1);
    EXPECT_FALSE(claimFirstTime(keys::firstRunner));
    store.setInt("firstAmmo", 2); // any value other than 0 counts as shown
    EXPECT_FALSE(claimFirstTime(keys::firstAmmo));
    EXPECT_EQ(store.getInt("firstAmmo", 0), 2);
}

TEST(SavedKeysRestartTest, ValuesSurviveARestartOfTheStore) {
    const auto folder = std::filesystem::temp_directory_path() / ("ob-saved-keys-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "preferences.db";
    {
        auto store = SqlitePreferenceStore::open(file);
        Preferences::setStore(store.get());
        save(keys::dificulty, 2);
        save(keys::planetToLoad, "planetice");
        savePlanetProgress("planetice", 7);
        savePlanetPercent("planetice", 0.35f);
        store->commitFrame();
        Preferences::setStore(nullptr);
    }
    {
        auto store = SqlitePreferenceStore::open(file);
        Preferences::setStore(store.get());
        EXPECT_EQ(load(keys::dificulty), 2);
        EXPECT_EQ(load(keys::planetToLoad), "planetice");
        EXPECT_EQ(loadPlanetProgress("planetice"), 7);
        EXPECT_EQ(loadPlanetPercent("planetice"), 0.35f);
        Preferences::setStore(nullptr);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace ob::game
