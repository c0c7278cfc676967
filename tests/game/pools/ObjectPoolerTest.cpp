// The pools: rotation through free copies, growth when the oldest copy is busy, the re-use hook,
// and the messages for unknown tags and missing templates.
#include "game/pools/ObjectPooler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/pools/PooledObject.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Records what it saw when the pooler handed it out.
class SpawnProbe : public Component, public PooledObject {
public:
    // The state is copied at the moment of the call: once spawnFromPool has returned, a test could
    // no longer tell whether the object was activated and placed before the hook ran or after it.
    void onObjectSpawn() override {
        ++spawns;
        activeAtHook = gameObject().activeSelf();
        positionAtHook = transform().position();
    }
    int spawns = 0;
    bool activeAtHook = false;
    Vector3 positionAtHook{0, 0, 0};
};

class ObjectPoolerTest : public ::testing::Test {
protected:
    // A pooler with pools "A" (probe, size 2) and "B" (plain, size 1), or the given list.
    ObjectPooler& build(std::vector<std::pair<std::string, int>> pools = {{"A", 2}, {"B", 1}},
                        std::string missingTemplate = "") {
        // The pool list must be filled inside this callback, because tests read the pools as soon
        // as load returns, with no frame run. One Probe template serves every pool, so pools
        // differ only by tag and size.
        world.load([&](Scene& s) {
            const Template& probe = s.addTemplate("Probe", [](Scene& sc) -> GameObject& {
                GameObject& o = sc.createObject("Probe");
                o.addComponent<SpawnProbe>();
                return o;
            });
            pooler = &s.createObject("pools").addComponent<ObjectPooler>();
            for (auto& [tag, size] : pools)
                pooler->wiring.pools.push_back({tag, tag == missingTemplate ? nullptr : &probe, size});
        });
        return *pooler;
    }
    // Switching a copy off is all it takes to give it back: the pooler treats an inactive copy as
    // free.
    static void release(GameObject* o) { o->setActive(false); }

    test::GameWorld world;
    ObjectPooler* pooler = nullptr;
};

TEST_F(ObjectPoolerTest, FreeCopiesAreHandedOutInRotationAndThePoolKeepsItsSize) {
    ObjectPooler& p = build();
    std::vector<GameObject*> seen;
    for (int i = 0; i < 10; ++i) {
        GameObject* o = p.spawnFromPool("A", {1.f * i, 0, 0}, math::identity());
        ASSERT_NE(o, nullptr);
        seen.push_back(o);
        // Released before the next request, so the head is free each time; otherwise the third
        // request would meet a busy copy and add a new one.
        release(o);
    }
    EXPECT_EQ(p.poolsByTag().at("A").size(), 2u);
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(seen[i], seen[i - 2]) << "copies alternate";
    // The loop above would also pass if one copy were handed out ten times, so the first two must
    // differ.
    EXPECT_NE(seen[0], seen[1]);
}

TEST_F(ObjectPoolerTest, ABusyHeadGrowsThePoolForGood) {
    ObjectPooler& p = build();
    GameObject* a = p.spawnFromPool("A", {}, math::identity());
    GameObject* b = p.spawnFromPool("A", {}, math::identity());
    // With two copies out, the head is a again and still active, so this request makes a third
    // copy instead of taking a back.
    GameObject* c = p.spawnFromPool("A", {}, math::identity());
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(p.poolsByTag().at("A").size(), 3u);
    release(b);
    // The head (a) is still busy: the free copy behind it is not re-used.
    GameObject* d = p.spawnFromPool("A", {}, math::identity());
    EXPECT_NE(d, b);
    EXPECT_EQ(p.poolsByTag().at("A").size(), 4u);
    // A request that grows the pool leaves the head where it was, so one long-lived copy at the
    // head makes each further request grow the pool, even with b free behind it.
    EXPECT_EQ(p.poolsByTag().at("A").head(), a);
    for (GameObject* o : {a, c, d})
        release(o);
    // With all four copies free the head is handed out again and the size stays at 4: growth is
    // kept, but not repeated.
    EXPECT_EQ(p.spawnFromPool("A", {}, math::identity()), a);
    EXPECT_EQ(p.poolsByTag().at("A").size(), 4u);
}

TEST_F(ObjectPoolerTest, TheHookSeesTheObjectActiveAndPlaced) {
    ObjectPooler& p = build();
    GameObject* o = p.spawnFromPool("A", {3, 4, 5}, math::euler(0, 90, 0));
    auto* probe = o->getComponent<SpawnProbe>();
    EXPECT_EQ(probe->spawns, 1);
    EXPECT_TRUE(probe->activeAtHook);
    EXPECT_EQ(probe->positionAtHook, Vector3(3, 4, 5));
    EXPECT_NEAR(math::angle(o->transform().rotation(), math::euler(0, 90, 0)), 0, 0.1);
    release(o);
    // The pool has two copies, so the first of these calls hands out the other one and the second
    // comes round to this probe.
    p.spawnFromPool("A", {}, math::identity());
    p.spawnFromPool("A", {}, math::identity());
    EXPECT_EQ(probe->spawns, 2) << "the same copy, hooked again at its next hand-out";
}

TEST_F(ObjectPoolerTest, UnknownTagWarnsAndCreatesNoQueue) {
    ObjectPooler& p = build();
    EXPECT_EQ(p.spawnFromPool("Nope", {}, math::identity()), nullptr);
    EXPECT_EQ(world.countLog(LogLevel::Warning, "Pool with tag Nope doesn\u00b4t excist"), 1);
    // count() looks without inserting, so 0 shows that the failed request left no empty queue
    // behind.
    EXPECT_EQ(p.poolsByTag().count("Nope"), 0u);
}

TEST_F(ObjectPoolerTest, AMissingTemplateStopsTheBuildingThere) {
    ObjectPooler& p = build({{"A", 1}, {"B", 1}, {"C", 1}}, "B");
    EXPECT_EQ(world.countLog(LogLevel::Info, "Prefab B hasnt been asigned"), 1);
    EXPECT_NE(p.spawnFromPool("A", {}, math::identity()), nullptr);
    EXPECT_EQ(p.spawnFromPool("B", {}, math::identity()), nullptr);
    EXPECT_EQ(p.spawnFromPool("C", {}, math::identity()), nullptr);
    // One warning is for B and one for C: C has a template, but building stopped at B, so its tag
    // is as unknown as B's. A, built earlier, still works.
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 2);
}

TEST_F(ObjectPoolerTest, CopiesAreMadeInactiveAndNamedAfterTheirTemplate) {
    ObjectPooler& p = build({{"A", 3}});
    const PoolQueue& queue = p.poolsByTag().at("A");
    // at(i) reads the queue without rotating it or activating a copy, so the copies are seen just
    // as they were built.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        EXPECT_FALSE(queue.at(i)->activeSelf());
        EXPECT_EQ(queue.at(i)->name(), "Probe(Clone)");
    }
}

} // namespace
} // namespace ob::game
