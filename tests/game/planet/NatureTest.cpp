// Nature objects: hidden at creation, growing toward their full scale once told to, removing their
// component when within a tenth of it, and pausing while hidden.
#include "game/planet/Nature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Each call of plant loads a new scene with one object in it, so a reference from an earlier call
// must not be used after the next one.
class NatureTest : public ::testing::Test {
protected:
    GameObject& plant(const Vector3& fullScale) {
        world.load([&](Scene& s) {
            object = &s.createObject("Tree");
            // The scale has to be set before the component is added: Nature keeps the scale it
            // finds as the full one and then shrinks the object to zero.
            object->transform().setLocalScale(fullScale);
            object->addComponent<Nature>();
        });
        return *object;
    }
    // Null once the component has removed itself, which the tests take as the sign that growth is
    // over.
    static Nature* nature(const GameObject& o) { return o.getComponent<Nature>(); }
    static void startGrowing(const GameObject& o) {
        Nature* n = nature(o);
        ASSERT_NE(n, nullptr);
        n->startGrowing();
    }

    test::GameWorld world;
    GameObject* object = nullptr;
};

TEST_F(NatureTest, GrowsToWithinATenthOfFullScaleAndRemovesItselfAtTheEndOfThatFrame) {
    const Vector3 full{2, 3, 2};
    GameObject& tree = plant(full);
    EXPECT_EQ(tree.transform().localScale(), Vector3(0, 0, 0)) << "invisible until it grows";
    ASSERT_NE(nature(tree), nullptr);
    EXPECT_EQ(nature(tree)->originalScale(), full);
    world.frames(30);
    EXPECT_EQ(tree.transform().localScale(), Vector3(0, 0, 0)) << "nothing grows before it is told to";

    startGrowing(tree);
    float lastDistance = math::distance(tree.transform().localScale(), full);
    int frames = 0;
    // Ends when the component is gone. The limit of 2000 frames turns growth that never finishes
    // into a failed assertion below.
    while (nature(tree) && frames < 2000) {
        world.frames(1);
        ++frames;
        const float distance = math::distance(tree.transform().localScale(), full);
        EXPECT_LT(distance, lastDistance) << "it grows every frame";
        // The closeness is judged on the scale at the start of a frame, before that frame's step.
        // A step from 0.11 to 0.09 away leaves the component in place; the next frame starts at
        // 0.09, grows once more and removes it.
        if (nature(tree)) {
            EXPECT_GE(lastDistance, 0.1f) << "still growing although within a tenth";
        }
        lastDistance = distance;
    }
    ASSERT_EQ(nature(tree), nullptr);
    EXPECT_TRUE(tree.components().empty()) << "the component is gone, not only marked";
    EXPECT_LT(lastDistance, 0.1f);
    EXPECT_GT(frames, 60) << "growth eases in over seconds, not in a jump";

    const Vector3 grown = tree.transform().localScale();
    world.frames(30);
    EXPECT_EQ(tree.transform().localScale(), grown) << "a grown object keeps its scale";
}

TEST_F(NatureTest, AnObjectWithinATenthOfZeroIsGrownInItsFirstGrowingFrame) {
    // Growth starts from zero, so the first distance is the length of the full scale itself: the
    // root of 3 * 0.05 * 0.05 is about 0.087.
    const std::vector<std::pair<Vector3, bool>> cases = {
        {{0.05f, 0.05f, 0.05f}, true}, // 0.087 from zero
        {{0.1f, 0, 0}, false}, // exactly a tenth: not below it
    };
    for (const auto& [full, grownAtOnce] : cases) {
        SCOPED_TRACE(full.x);
        GameObject& tree = plant(full);
        world.frames(1);
        startGrowing(tree);
        world.frames(1);
        EXPECT_EQ(nature(tree) == nullptr, grownAtOnce);
        EXPECT_GT(tree.transform().localScale().x, 0) << "the frame still takes its growth step";
    }
}

TEST_F(NatureTest, GrowthPausesWhileTheObjectIsInactive) {
    GameObject& tree = plant({4, 4, 4});
    world.frames(1);
    startGrowing(tree);
    world.frames(20);
    // Still growing at this point: the first test expects more than 60 frames for a smaller
    // object, and only 20 have passed.
    const Vector3 halfway = tree.transform().localScale();
    tree.setActive(false);
    world.frames(60);
    EXPECT_EQ(tree.transform().localScale(), halfway);
    tree.setActive(true);
    world.frames(1);
    EXPECT_GT(tree.transform().localScale().x, halfway.x) << "it resumes when shown again";
}

} // namespace
} // namespace ob::game
