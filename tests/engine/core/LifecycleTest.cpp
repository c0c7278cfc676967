// Order and presence of the component hooks over loads, activation, instantiation and removal.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob {
namespace {

// Records component hooks as "id:hook" strings in one shared list and compares that list with the
// expected order or counts. Recorder components append to it while the test world loads scenes,
// runs frames, and activates, instantiates or removes objects; indexOf answers questions of order
// and countOf questions of number. Small helper components destroy, spawn or toggle objects from
// inside their own hooks, where the order of steps matters most. The list outlives each test, so
// it has to be cleared before a new one starts.
std::vector<std::string> events;

class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void onCreate() override { events.push_back(id_ + ":create"); }
    void onEnable() override { events.push_back(id_ + ":enable"); }
    void onStart() override { events.push_back(id_ + ":start"); }
    void onFrame() override { events.push_back(id_ + ":frame"); }
    void onDisable() override { events.push_back(id_ + ":disable"); }
    void onDestroy() override { events.push_back(id_ + ":destroy"); }

private:
    std::string id_;
};

// Gives the first occurrence, or -1 if there is none. A missing event therefore sorts before every
// recorded one, so a "less than" check needs another check that its left side happened at all.
int indexOf(const std::string& e) {
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i] == e) return static_cast<int>(i);
    return -1;
}

int countOf(const std::string& e) {
    int n = 0;
    for (const auto& x : events)
        n += x == e;
    return n;
}

class LifecycleTest : public ::testing::Test {
protected:
    // Also drops whatever recorders added while the previous test's world was being destroyed.
    void SetUp() override { events.clear(); }
    test::TestWorld world;
};

TEST_F(LifecycleTest, EveryCreationOfALoadRunsBeforeAnyStartAndStartsBeforeFrames) {
    world.load([](Scene& s) {
        s.createObject("a").addComponent<Recorder>("a");
        GameObject& b = s.createObject("b");
        b.addComponent<Recorder>("b");
        s.createObject("c", &b.transform()).addComponent<Recorder>("c");
    });
    EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable", "c:create",
                                                "c:enable"}));
    world.frames(2);
    for (const char* id : {"a", "b", "c"}) {
        const std::string name(id);
        EXPECT_LT(indexOf("c:enable"), indexOf(name + ":start"));
        // The object "a" was created first, so this shows that even the last object's start
        // precedes the first frame hook of the first.
        EXPECT_LT(indexOf(name + ":start"), indexOf("a:frame"));
        EXPECT_EQ(countOf(name + ":start"), 1);
        EXPECT_EQ(countOf(name + ":frame"), 2);
    }
}

TEST_F(LifecycleTest, InactiveObjectsRunNoHooksUntilActivated) {
    GameObject* parent = nullptr;
    world.load([&](Scene& s) {
        parent = &s.createObject("parent");
        // Only the parent is switched off; the child is held back through it, and switching the
        // parent on is enough to create the child, before any frame runs.
        parent->setActive(false);
        s.createObject("child", &parent->transform()).addComponent<Recorder>("child");
    });
    world.frames(3);
    EXPECT_TRUE(events.empty());

    parent->setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"child:create", "child:enable"}));
    world.frames(1);
    EXPECT_EQ(countOf("child:start"), 1);
    EXPECT_EQ(countOf("child:frame"), 1);

    parent->setActive(false);
    world.frames(2);
    EXPECT_EQ(countOf("child:disable"), 1);
    EXPECT_EQ(countOf("child:frame"), 1);
    parent->setActive(true);
    world.frames(1);
    // Activation again repeats neither creation nor start. The frame count goes from 1 to 2
    // because the two frames spent inactive added nothing.
    EXPECT_EQ(countOf("child:create"), 1);
    EXPECT_EQ(countOf("child:start"), 1);
    EXPECT_EQ(countOf("child:frame"), 2);
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNeitherStartedNorRun) {
    Recorder* r = nullptr;
    world.load([&](Scene& s) {
        r = &s.createObject("o").addComponent<Recorder>("r");
        // Set while the scene is still being built, so the enable hook has not run yet. Unlike a
        // component on an inactive object, this one still gets its create hook.
        r->setEnabled(false);
    });
    world.frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"r:create"}));
    r->setEnabled(true);
    world.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:frame"}));
}

class SelfDestroyer : public Component {
public:
    // Asks for removal from inside the object's own hook, so the object has to last at least until
    // this call returns.
    void onFrame() override { gameObject().destroy(); }
};

TEST_F(LifecycleTest, RemovalHappensAtTheEndOfTheFrame) {
    world.load([&](Scene& s) {
        GameObject& victim = s.createObject("victim");
        victim.addComponent<SelfDestroyer>();
        s.createObject("child", &victim.transform()).addComponent<Recorder>("child");
    });
    const std::size_t before = world.scene().objectCount();
    world.frames(1);
    // Two fewer: the victim and the child that goes with it. The victim was created first and its
    // hook runs first, which is why the child gets no frame hook even in this same frame.
    EXPECT_EQ(world.scene().objectCount(), before - 2);
    EXPECT_EQ(countOf("child:frame"), 0) << "a child of a removed object runs no further hooks";
    EXPECT_EQ(countOf("child:destroy"), 1);
    world.frames(2);
    EXPECT_EQ(countOf("child:destroy"), 1);
}

TEST_F(LifecycleTest, ComponentRemovalKeepsItsObject) {
    Recorder* r = nullptr;
    world.load([&](Scene& s) { r = &s.createObject("o").addComponent<Recorder>("r"); });
    world.frames(1);
    r->destroy();
    // The lookup misses the component as soon as removal is asked for, although the object keeps
    // its place and the frame that completes the removal has not run.
    EXPECT_EQ(world.scene().find("o")->getComponent<Recorder>(), nullptr);
    world.frames(1);
    EXPECT_EQ(countOf("r:destroy"), 1);
    EXPECT_EQ(countOf("r:frame"), 1);
    ASSERT_NE(world.scene().find("o"), nullptr);
    EXPECT_TRUE(world.scene().find("o")->components().empty());
}

TEST_F(LifecycleTest, TemplateCopiesAreNamedCloneAndCreatedAtInstantiation) {
    world.load([](Scene&) {});
    Scene& s = world.scene();
    const Template& active = s.addTemplate("Spark", [](Scene& sc) -> GameObject& {
        GameObject& o = sc.createObject("Spark");
        o.addComponent<Recorder>("spark");
        o.transform().setPosition({1, 2, 3});
        return o;
    });
    const Template& dormant = s.addTemplate("Dormant", [](Scene& sc) -> GameObject& {
        GameObject& o = sc.createObject("Dormant");
        o.addComponent<Recorder>("dormant");
        o.setActive(false);
        return o;
    });
    // One create event after one copy also shows that registering the template ran no create hook
    // of its own.
    GameObject& copy = s.instantiate(active);
    EXPECT_EQ(copy.name(), "Spark(Clone)");
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(countOf("spark:create"), 1);

    // The given position replaces the template's. The copy starts inactive like its template, so
    // its create hook waits for setActive(true).
    GameObject& placed = s.instantiate(dormant, {5, 0, 0}, math::identity());
    EXPECT_EQ(placed.transform().position(), Vector3(5, 0, 0));
    EXPECT_EQ(countOf("dormant:create"), 0);
    placed.setActive(true);
    EXPECT_EQ(countOf("dormant:create"), 1);
}

class Spawner : public Component {
public:
    const Template* source = nullptr;
    void onCreate() override {
        GameObject& copy = scene().instantiate(*source);
        // Read immediately after instantiate(): it is true only if the copy's create hook ran
        // inside that call, not once this hook had returned.
        copyCreatedFirst = indexOf("inner:create") >= 0;
        copy.setActive(false);
    }
    bool copyCreatedFirst = false;
};

TEST_F(LifecycleTest, CopiesMadeInACreationHookAreCreatedAtOnce) {
    Spawner* spawner = nullptr;
    world.load([&](Scene& s) {
        const Template& inner = s.addTemplate("Inner", [](Scene& sc) -> GameObject& {
            GameObject& o = sc.createObject("Inner");
            o.addComponent<Recorder>("inner");
            return o;
        });
        spawner = &s.createObject("spawner").addComponent<Spawner>();
        // Set after addComponent, which works because hooks wait during a load; run on the spot,
        // onCreate would find a null source.
        spawner->source = &inner;
        s.createObject("later").addComponent<Recorder>("later");
    });
    EXPECT_TRUE(spawner->copyCreatedFirst);
    EXPECT_LT(indexOf("inner:create"), indexOf("later:create"));
}

TEST_F(LifecycleTest, FindsSkipInactiveObjects) {
    world.load([](Scene& s) {
        s.createObject("one").setTag("Nature");
        GameObject& hidden = s.createObject("two");
        hidden.setTag("Nature");
        hidden.setActive(false);
        // Placed after the hidden object to show that the search goes on past an inactive match;
        // the results keep the order of creation.
        s.createObject("three").setTag("Nature");
    });
    std::vector<GameObject*> found;
    world.scene().findAllWithTag("Nature", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "one");
    EXPECT_EQ(found[1]->name(), "three");
    EXPECT_EQ(world.scene().findWithTag("Player"), nullptr);
}

} // namespace
} // namespace ob

namespace ob {
namespace {

// Takes an object out and puts it back, as a pool hands out a copy it just got back.
class Toggler : public Component {
public:
    GameObject* target = nullptr;
    bool activate = false;
    int untilFrame = 0;
    void onFrame() override {
        // Acts on the first untilFrame frames and then leaves the target alone: with 10, frames 1
        // to 10 toggle it and frame 11 does not.
        if (++frame_ <= untilFrame && target) target->setActive(activate);
    }

private:
    int frame_ = 0;
};

TEST_F(LifecycleTest, AnObjectTakenOutAndPutBackInOneFrameRunsAtMostOnceAFrame) {
    // The target listed before, between and after the components that toggle it.
    for (int place = 0; place < 3; ++place) {
        events.clear();
        world.load([&](Scene& s) {
            GameObject* target = nullptr;
            auto addTarget = [&] {
                target = &s.createObject("target");
                target->addComponent<Recorder>("t");
            };
            if (place == 0) addTarget();
            Toggler& off = s.createObject("off").addComponent<Toggler>();
            if (place == 1) addTarget();
            Toggler& on = s.createObject("on").addComponent<Toggler>();
            if (place == 2) addTarget();
            // The component that switches off was created before the one that switches on, so the
            // target ends each toggled frame active.
            off.target = on.target = target;
            on.activate = true;
            off.untilFrame = on.untilFrame = 10;
        });
        world.frames(10);
        // An upper bound only, because a target listed between the two is inactive when its turn
        // comes and may miss the frame. Running both before and after the toggle would push the
        // count over 10.
        EXPECT_LE(countOf("t:frame"), 10) << "place " << place;
        const int before = countOf("t:frame");
        world.frames(5);
        // The togglers stopped after frame 10, so five more frames must add exactly five, whatever
        // the target's place in the list; a lost or doubled entry would show here.
        EXPECT_EQ(countOf("t:frame"), before + 5)
            << "place " << place << ": back for good, it runs every frame";
    }
}

} // namespace
} // namespace ob
