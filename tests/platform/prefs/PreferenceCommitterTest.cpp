// The committer ties the store to the engine's frame: a commit at each frame's end, a
// checkpoint when a scene is loaded and when the app asks.
#include "platform/prefs/PreferenceCommitter.h"

#include "SecondConnection.h"
#include "TemporaryFolder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace ob {
namespace {

// Counts the commits and checkpoints that a committer passes to a store as a test world loads
// scenes and runs frames, then repeats the idea with a real file read through a second connection.
// The store is handed to Preferences before the world runs, and the committer is added to the
// engine before the first load so that this load is counted too. It is removed from the engine
// again at the end of each test.
class RecordingStore : public MemoryPreferenceStore {
public:
    void commitFrame() override { ++commits; }
    void checkpoint() override { ++checkpoints; }
    int commits = 0;
    int checkpoints = 0;
};

class PreferenceCommitterTest : public ::testing::TestWithParam<bool> {
protected:
    // Preferences holds a bare pointer to a store that is local to the test body and gone by now.
    void TearDown() override { Preferences::setStore(nullptr); }
};

// Whether the committer was given its store or follows the one Preferences holds.
TEST_P(PreferenceCommitterTest, CommitsEachFrameAndCheckpointsAtSceneLoadsAndOnRequest) {
    const bool followsPreferences = GetParam();
    RecordingStore store;
    RecordingStore other;
    // In the GivenStore case Preferences holds the other store, so a committer that followed
    // Preferences there would leave counts in other, which must end at zero.
    Preferences::setStore(followsPreferences ? &store : &other);
    auto committer = followsPreferences ? std::make_unique<PreferenceCommitter>()
                                        : std::make_unique<PreferenceCommitter>(store);
    test::TestWorld world;
    world.engine().addSystem(*committer);

    world.load([](Scene&) {}, "Splash");
    EXPECT_EQ(store.checkpoints, 1);
    // Loading a scene checkpoints but does not count as the end of a frame.
    EXPECT_EQ(store.commits, 0);
    world.frames(3);
    EXPECT_EQ(store.commits, 3);

    SceneManager::registerScene("Main Menu", [](Scene&) {});
    SceneManager::loadScene("Main Menu");
    world.frames(1);
    EXPECT_EQ(store.checkpoints, 2);
    committer->checkpoint();
    EXPECT_EQ(store.checkpoints, 3);
    // Three frames, then the one run after asking for Main Menu, make four; the checkpoint
    // requested directly adds no commit.
    EXPECT_EQ(store.commits, 4);
    EXPECT_EQ(other.commits + other.checkpoints, 0);
    world.engine().removeSystem(*committer);
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceCommitterTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& caseInfo) {
                             return caseInfo.param ? "FollowsPreferences" : "GivenStore";
                         });

class KillCounter : public Component {
public:
    void onFrame() override { Preferences::setInt("planetgreen", Preferences::getInt("planetgreen", 0) + 1); }
};

TEST(PreferenceCommitterFileTest, AComponentsWriteIsOnDiskWhenItsFrameEnds) {
    test::TemporaryFolder folder;
    auto store = SqlitePreferenceStore::open(folder / "preferences.db");
    Preferences::setStore(store.get());
    PreferenceCommitter committer;
    test::TestWorld world;
    world.engine().addSystem(committer);
    world.load([](Scene& scene) { scene.createObject("planet").addComponent<KillCounter>(); });

    // A separate SQLite connection sees committed data only, so a write still pending in the store
    // would not show up here.
    test::SecondConnection other(folder / "preferences.db");
    world.frames(1);
    EXPECT_EQ(other.read("planetgreen").integer, 1);
    world.frames(2);
    EXPECT_EQ(other.read("planetgreen").integer, 3);
    world.engine().removeSystem(committer);
    Preferences::setStore(nullptr);
}

} // namespace
} // namespace ob
