// The saved keys: defaults on an empty store, the show-once protocol, the planet keys as kills
// write them, and values surviving a restart of the real store.
#include "game/saved/SavedKeys.h"

#include "PlanetScene.h"
#include "RecordingPreferenceStore.h"
#include "game/planet/PlanetController.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace ob::game {
namespace {

class SavedKeysTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::setStore(&store); }
    // Runs before the fixture's members are destroyed, so Preferences does not keep a pointer to a
    // dead store.
    void TearDown() override { Preferences::setStore(nullptr); }
    MemoryPreferenceStore store;
};

// Nothing is written first, so each load must fall back to the default that belongs to its key: a
// planet name, a difficulty, or zero.
TEST_F(SavedKeysTest, EveryKeyReadsItsDefaultOnAnEmptyStore) {
    EXPECT_EQ(load(keys::planetToLoad), "planetgreen");
    EXPECT_EQ(load(keys::difficulty), Difficulty::Easy) << keys::difficulty.name;
    for (const IntKey& key : {keys::unlockLaser, keys::firstEnemyAwake})
        EXPECT_EQ(load(key), 0) << key.name;
    for (const IntKey& key : keys::informationFlags)
        EXPECT_EQ(load(key), 0) << key.name;
    EXPECT_EQ(loadPlanetProgress("planetgreen"), 0);
    EXPECT_EQ(loadPlanetPercent("planetgreen"), 0.f);
    EXPECT_EQ(loadPlanetUnlock("planetgreen"), 0);
}

// The count is stored under the bare name, the fraction under the name plus "percent" and the
// unlock under the name plus "lock". Reading with a fallback of -1 tells a missing key from a
// stored value.
TEST_F(SavedKeysTest, PlanetKeysAreFormedFromTheName) {
    savePlanetProgress("planetice", 3);
    savePlanetPercent("planetice", 0.25f);
    savePlanetUnlock("planetice", 1);
    EXPECT_EQ(store.getInt("planetice", -1), 3);
    EXPECT_EQ(store.getFloat("planeticepercent", -1), 0.25f);
    EXPECT_EQ(store.getInt("planeticelock", -1), 1);
}

// A claim succeeds while the flag is 0 and sets it to 1, so the second claim fails. A flag that
// already holds 2 also fails the claim and keeps its 2.
TEST_F(SavedKeysTest, ShowOnceWritesTheFlagFirstAndOnlyOnce) {
    EXPECT_TRUE(claimFirstTime(keys::firstRunner));
    EXPECT_EQ(store.getInt("firstRunner", 0), 1);
    EXPECT_FALSE(claimFirstTime(keys::firstRunner));
    store.setInt("firstAmmo", 2); // any value other than 0 counts as shown
    EXPECT_FALSE(claimFirstTime(keys::firstAmmo));
    EXPECT_EQ(store.getInt("firstAmmo", 0), 2);
}

TEST(SavedPlanetKeysTest, ATwentyObjectPlanetStoresItsFractionUpToOneAndOneAgainAfterCompletion) {
    test::RecordingPreferenceStore store;
    test::GameWorld world;
    Preferences::setStore(&store);
    std::vector<Vector3> spots;
    // Heights 1 to 20 give each object its own distance from the ship at the origin, so no tie
    // decides the growth order.
    for (int i = 0; i < 20; ++i)
        spots.push_back({0, 1.f + static_cast<float>(i), 0});
    PlanetScene scene(world, {.planetName = "planetgreen", .nature = spots});
    world.frames(1);

    scene.planet->addToProgress(1);
    EXPECT_EQ(store.getInt("planetgreen", -1), 1);
    EXPECT_EQ(store.getFloat("planetgreenpercent", -1), 0.05f);
    for (int kill = 2; kill <= 20; ++kill)
        scene.planet->addToProgress(1);
    EXPECT_EQ(store.getInt("planetgreen", -1), 20);
    EXPECT_EQ(store.getFloat("planetgreenpercent", -1), 1.f) << "exactly 1 once every object grows";

    // Clears the record of the first twenty points. Point 21 then shows its own three writes: the
    // count 21, the fraction 1.05 and the final 1 that replaces it.
    store.takeWrites();
    scene.planet->addToProgress(1);
    std::vector<test::RecordingPreferenceStore::Write> planetWrites;
    for (const auto& write : store.takeWrites())
        if (write.key.starts_with("planetgreen")) planetWrites.push_back(write);
    EXPECT_EQ(planetWrites, (std::vector<test::RecordingPreferenceStore::Write>{
                                {"planetgreen", 21, {}},
                                {"planetgreenpercent", static_cast<double>(21.f / 20.f), {}},
                                {"planetgreenpercent", 1, {}}}));
    EXPECT_EQ(store.getFloat("planetgreenpercent", -1), 1.f);
}

TEST(SavedKeysRestartTest, ValuesSurviveARestartOfTheStore) {
    // The process id in the folder name keeps test runs going on at the same time apart. A folder
    // left over under the same name is removed first, so the store starts empty.
    const auto folder =
        std::filesystem::temp_directory_path() / ("ob-saved-keys-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "preferences.db";
    {
        auto store = SqlitePreferenceStore::open(file);
        Preferences::setStore(store.get());
        // Each value saved here differs from its default, so the second half cannot pass by
        // reading defaults.
        save(keys::difficulty, Difficulty::Legendary);
        save(keys::planetToLoad, "planetice");
        savePlanetProgress("planetice", 7);
        savePlanetPercent("planetice", 0.35f);
        // The writes are committed and Preferences lets go of the pointer before the block ends
        // and destroys the store. The second block opens the same file with a new object, so what
        // it reads has come from disk.
        store->commitFrame();
        Preferences::setStore(nullptr);
    }
    {
        auto store = SqlitePreferenceStore::open(file);
        Preferences::setStore(store.get());
        EXPECT_EQ(load(keys::difficulty), Difficulty::Legendary);
        EXPECT_EQ(load(keys::planetToLoad), "planetice");
        EXPECT_EQ(loadPlanetProgress("planetice"), 7);
        EXPECT_EQ(loadPlanetPercent("planetice"), 0.35f);
        Preferences::setStore(nullptr);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace ob::game
