// Handles to scene objects and components: gone as soon as removal is asked for, through the
// frame that removes them, across a scene change, and when their slot goes to something new.
#include "engine/core/Handle.h"

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace ob {
namespace {

// Takes handles to an object, its child and a component on the child, removes one of them or the
// whole scene, and checks which handles still give a pointer. The same check runs straight after
// the request, after a frame, and, for the object and the component, once new ones have been made.
// The tests at the end look at the parts underneath: a LifeToken whose slot is taken again, and
// handles that never held anything.
class Mark : public Component {};

// An object with a child, the child with a component.
struct Parts {
    GameObject* object = nullptr;
    GameObject* child = nullptr;
    Mark* mark = nullptr;
};

// The flags tell which handles must still be filled after remove has run; they hold both before
// and after the frame that carries out the removal.
struct RemovalCase {
    const char* name;
    std::function<void(const Parts&, test::TestWorld&)> remove;
    bool objectLeft, childLeft, markLeft;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const RemovalCase& c, std::ostream* out) {
    *out << c.name;
}

class HandleTest : public ::testing::TestWithParam<RemovalCase> {
protected:
    test::TestWorld world;
};

TEST_P(HandleTest, SeesWhatWasRemovedAsGoneAtOnceAndAfterTheFrame) {
    Parts parts;
    world.load([&](Scene& s) {
        parts.object = &s.createObject("object");
        parts.child = &s.createObject("child", &parts.object->transform());
        parts.mark = &parts.child->addComponent<Mark>();
    });
    world.frames(1);
    const Handle<GameObject> object(parts.object);
    const Handle<const GameObject> child(parts.child);
    const Handle<Mark> mark(parts.mark);
    ASSERT_EQ(object.get(), parts.object);
    ASSERT_EQ(child.get(), parts.child);
    ASSERT_EQ(mark.get(), parts.mark);

    const RemovalCase& c = GetParam();
    c.remove(parts, world);
    // The frame runs at the end of each pass, so the first pass sees the handles before any frame
    // has followed the request.
    for (const char* when : {"when asked", "after the frame"}) {
        EXPECT_EQ(static_cast<bool>(object), c.objectLeft) << when;
        EXPECT_EQ(static_cast<bool>(child), c.childLeft) << when;
        EXPECT_EQ(static_cast<bool>(mark), c.markLeft) << when;
        world.frames(1);
    }
    // Things made after the removals take the freed slots; the old handles stay empty.
    world.scene().createObject("next").addComponent<Mark>();
    EXPECT_EQ(static_cast<bool>(object), c.objectLeft);
    EXPECT_EQ(static_cast<bool>(mark), c.markLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, HandleTest,
    ::testing::Values(
        RemovalCase{"Object", [](const Parts& p, auto&) { p.object->destroy(); }, false, false, false},
        RemovalCase{"Child", [](const Parts& p, auto&) { p.child->destroy(); }, true, false, false},
        RemovalCase{"Component", [](const Parts& p, auto&) { p.mark->destroy(); }, true, true, false},
        RemovalCase{"SceneChange", [](const Parts&, test::TestWorld& w) { w.load([](Scene&) {}, "Next"); },
                    false, false, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(LifeTokenTest, AReusedSlotDoesNotReviveTheStampOfItsLastHolder) {
    // Held in an optional so that the token's life can be ended by reset() while the copied stamp
    // stays behind.
    std::optional<LifeToken> first(std::in_place);
    const LifeToken::Stamp old = first->stamp();
    EXPECT_TRUE(LifeToken::alive(old));
    first.reset();
    EXPECT_FALSE(LifeToken::alive(old));

    const LifeToken next;
    // Gives the last checks their meaning: both stamps name the same slot, yet only the new one
    // may count as alive, so the slot alone cannot decide it.
    EXPECT_EQ(next.stamp().slot, old.slot) << "the freed slot is taken again";
    EXPECT_TRUE(LifeToken::alive(next.stamp()));
    EXPECT_FALSE(LifeToken::alive(old));
    EXPECT_FALSE(LifeToken::alive(LifeToken::Stamp{})) << "an empty stamp matches nothing";
}

TEST(HandleEmptyTest, AnEmptyHandleGivesNull) {
    EXPECT_EQ(Handle<GameObject>().get(), nullptr);
    EXPECT_FALSE(Handle<const Mark>(nullptr));
}

} // namespace
} // namespace ob
