// Batching of the overlay's triangles into commands by texture and blend, in submission order.
#include "engine/render/DrawList2D.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

// Fills a draw list with 10 by 10 squares and checks the commands, indices and vertices that come
// out. quad() places the squares at different x positions, so a vertex tells which square it came
// from. The two textures only serve as distinct batch keys; nothing is drawn with them.
class DrawList2DTest : public ::testing::Test {
protected:
    void quad(float x, const Texture* texture, bool additive = false, bool alphaTexture = false,
              float alpha = 1) {
        const Vector2 corners[4] = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.addQuad(corners, uvs, Color{1, 0.5f, 0.25f, alpha}, texture, additive, alphaTexture);
    }
    DrawList2D list;
    Texture atlas{1, 1, Texture::Format::R8, {255}};
    Texture icon{1, 1, Texture::Format::Rgba8, {1, 2, 3, 4}};
};

TEST_F(DrawList2DTest, ConsecutiveDrawsWithTheSameTextureAndBlendShareOneCommand) {
    quad(0, &atlas, false, true);
    quad(20, &atlas, false, true);
    quad(40, &icon);
    quad(60, &icon, true);
    quad(80, nullptr);
    quad(100, &atlas, false, true);

    const auto& c = list.commands();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].texture, &atlas);
    EXPECT_TRUE(c[0].alphaTexture);
    EXPECT_EQ(c[0].indexCount, 12u);
    EXPECT_EQ(c[1].texture, &icon);
    EXPECT_FALSE(c[1].additive);
    EXPECT_TRUE(c[2].additive) << "a change of blend starts a command";
    EXPECT_EQ(c[3].texture, nullptr);
    EXPECT_EQ(c[4].texture, &atlas) << "submission order is kept, so a later atlas draw is its own command";
    // The commands must tile the index list without gaps or overlaps: counts of 12, 6, 6, 6 and 6
    // put the starts at 0, 12, 18, 24 and 30 and the end at 36.
    std::uint32_t next = 0;
    for (const OverlayCommand& command : c) {
        EXPECT_EQ(command.firstIndex, next);
        next += command.indexCount;
    }
    EXPECT_EQ(next, list.indices().size());
    EXPECT_EQ(list.vertices().size(), 24u);
    // A quad has four vertices, so vertex 4 is the first corner of the second one.
    EXPECT_EQ(list.vertices()[4].position, Vector2(20, 0));
    EXPECT_EQ(list.vertices()[4].color, Color(1, 0.5f, 0.25f, 1));
}

TEST_F(DrawList2DTest, AQuadOfNoOpacityIsLeftOutAndDoesNotSplitABatch) {
    quad(0, &icon);
    quad(20, nullptr, false, false, 0); // a full-screen fade at rest, say
    // This quad differs from its neighbours in blend and the one before it in texture, so either
    // would split the batch if it were not dropped.
    quad(40, &icon, true, false, 0);
    quad(60, &icon);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].indexCount, 12u);
    EXPECT_EQ(list.vertices().size(), 8u);
}

TEST_F(DrawList2DTest, TriangleIndicesAreRebasedOntoTheList) {
    quad(0, nullptr);
    const OverlayVertex fan[3] = {
        {{0, 0}, {0, 0}, Color::white()}, {{5, 0}, {1, 0}, Color::white()}, {{0, 5}, {0, 1}, Color::white()}};
    const std::uint32_t indices[3] = {0, 1, 2};
    list.addTriangles(fan, 3, indices, 3, nullptr);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].indexCount, 9u);
    // The quad took vertices 0 to 3 and six indices, so the fan's 0, 1, 2 become 4, 5, 6 in places
    // 6 to 8.
    EXPECT_EQ(list.indices()[6], 4u);
    EXPECT_EQ(list.indices()[8], 6u);

    list.clear();
    EXPECT_TRUE(list.commands().empty());
    EXPECT_TRUE(list.vertices().empty());
    // A vertex base left over from before the clear would make this quad's first index 7 instead
    // of 0.
    quad(0, &icon);
    EXPECT_EQ(list.commands()[0].firstIndex, 0u);
    EXPECT_EQ(list.indices()[0], 0u);
}

TEST_F(DrawList2DTest, AnAppendedListFollowsInItsOrderAndJoinsAMatchingLastCommand) {
    quad(0, &icon);
    DrawList2D other;
    const Vector2 corners[4] = {{50, 0}, {60, 0}, {60, 10}, {50, 10}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    other.addQuad(corners, uvs, Color::white(), &icon);
    other.addQuad(corners, uvs, Color::white(), &atlas, false, true);
    list.append(other);
    const auto& c = list.commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].indexCount, 12u) << "the icon quads on either side of the seam are one draw";
    EXPECT_EQ(c[1].firstIndex, 12u);
    EXPECT_EQ(c[1].indexCount, 6u);
    ASSERT_EQ(list.vertices().size(), 12u);
    EXPECT_EQ(list.vertices()[4].position, Vector2(50, 0));
    // Appended indices move up by the four vertices already in the list: the other list's first
    // index 0 becomes 4 and its last, 7, becomes 11.
    EXPECT_EQ(list.indices()[6], 4u);
    EXPECT_EQ(list.indices()[17], 11u);
}

} // namespace
} // namespace ob
