// The drawing tools under the art: signed distances, coverage on the sprite canvas, and the
// mesh builder keeping facets outward under mirroring and for every primitive.
#include "art/MeshBuilder.h"
#include "art/MeshChecks.h"
#include "art/SignedDistance.h"
#include "art/SpriteCanvas.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace ob::art {
namespace {

using SD = SignedDistance;

TEST(SignedDistanceTest, DistancesAndSigns) {
    struct Case {
        const char* what;
        float distance;
        float expected;
    };
    const std::vector<Vector2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The point (2, 2) tested against this outline lies above the dent at (2, 1), so it is outside
    // although it is within the outline's bounding box.
    const std::vector<Vector2> notch = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}; // concave
    // Distances are negative inside. A box takes half sizes: from (4, 6) to a box of {1, 2} the
    // gaps are 3 and 4, so the corner is 5 away. Rounding keeps the outer size: with radius 0.5
    // the corner's circle is centred at (0.5, 1.5), which is 1.5 from (2, 3) on both axes. In the
    // notch, the nearest edge runs from (2, 1) along (2, 3), and the point is 2 / sqrt(13) from
    // it.
    const Case cases[] = {
        {"outside a circle", SD::circle({3, 0}, {0, 0}, 1), 2},
        {"inside a circle", SD::circle({0.5f, 0}, {0, 0}, 1), -0.5f},
        {"beside a box", SD::box({3, 0}, {0, 0}, {1, 2}), 2},
        {"off a box corner", SD::box({4, 6}, {0, 0}, {1, 2}), 5},
        {"inside a box", SD::box({0, 1.5f}, {0, 0}, {1, 2}), -0.5f},
        {"off a rounded corner", SD::box({2, 3}, {0, 0}, {1, 2}, 0.5f), std::sqrt(2.f * 1.5f * 1.5f) - 0.5f},
        {"beside a stroke", SD::segment({1, 2}, {0, 0}, {2, 0}, 0.5f), 1.5f},
        {"past a stroke's end", SD::segment({5, 0}, {0, 0}, {2, 0}, 0.5f), 2.5f},
        {"inside a polygon", SD::polygon({0.5f, 0}, square), -0.5f},
        {"outside a polygon", SD::polygon({3, 0}, square), 2},
        {"in a concave notch", SD::polygon({2, 2}, notch), 2 / std::sqrt(13.f)},
        {"on a ring", SD::ring({2, 0}, {0, 0}, 2, 0.25f), -0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.distance, c.expected, 1e-4f) << c.what;
}

TEST(SpriteCanvasTest, EdgesCoverHalfAPixelAndCornersStayEmpty) {
    SpriteCanvas canvas(8, 8);
    // The left half: pixel centres sit half a pixel from the edge on either side.
    canvas.fill([](const Vector2& p) { return p.x; }, Color{1, 0, 0, 1});
    // Eight pixels span -1 to 1, so a pixel is 0.25 wide. Column 3 has its centre at x = -0.125,
    // half a pixel inside, and is fully covered; column 4 at 0.125 is half a pixel outside and
    // stays empty.
    EXPECT_FLOAT_EQ(canvas.pixelAt(3, 2).a, 1);
    EXPECT_FLOAT_EQ(canvas.pixelAt(4, 2).a, 0);
    SpriteCanvas soft(8, 8);
    // Moving the edge right by half a pixel puts it through the centre of column 4, where the
    // distance becomes 0 and the coverage one half.
    soft.fill([&](const Vector2& p) { return p.x - soft.pixel() * 0.5f; }, Color{1, 0, 0, 1});
    EXPECT_NEAR(soft.pixelAt(4, 2).a, 0.5f, 1e-5f);
    // Rows run from the bottom: the bottom row's points have y near -1.
    EXPECT_LT(canvas.point(0, 0).y, -0.8f);
    // Painting over keeps the colour of an edge pixel (no dark fringe from empty pixels).
    EXPECT_FLOAT_EQ(soft.pixelAt(4, 2).r, 1);
    // Four bytes a pixel, eight pixels a row: column 4 of row 2 starts at byte 80 with red, and
    // its alpha is byte 83. Half coverage is 127.5 of 255, rounded up to 128.
    const auto bytes = soft.bytes();
    EXPECT_EQ(bytes[(2 * 8 + 4) * 4], 255);
    EXPECT_EQ(bytes[(2 * 8 + 4) * 4 + 3], 128);
}

// A fill kept to an area that holds its shape paints the same pixels as one over the whole
// canvas, antialiased edge included, on a canvas wider than high; pixels outside it are not visited.
TEST(SpriteCanvasTest, AFillKeptToAnAreaAroundItsShapePaintsTheSame) {
    const auto disc = [](const Vector2& p) { return SD::circle(p, {1.3f, -0.2f}, 0.31f); };
    SpriteCanvas whole(96, 32), kept(96, 32), cut(96, 32);
    whole.fill(disc, Color{0.2f, 0.6f, 1, 0.8f});
    kept.fill(disc, Color{0.2f, 0.6f, 1, 0.8f}, ShapeArea{{0.99f, -0.51f}, {1.61f, 0.11f}});
    cut.fill(disc, Color{0.2f, 0.6f, 1, 0.8f}, ShapeArea{{0.99f, -0.51f}, {1.3f, 0.11f}});
    EXPECT_EQ(kept.bytes(), whole.bytes());
    EXPECT_NE(cut.bytes(), whole.bytes()) << "the area does not bound the fill";
    EXPECT_GT(whole.pixelAt(68, 12).a, 0) << "the disc is not where the test expects it";
}

struct PrimitiveCase {
    const char* name;
    std::function<void(MeshBuilder&)> draw;
    float volume; // 0: only positive
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Each shape is drawn twice into a fresh builder. Mirroring x reverses the turn of every triangle,
// so the builder has to swap corners to keep facets outward.
TEST_P(PrimitiveTest, ClosedAndOutwardEvenWhenMirrored) {
    for (bool mirrored : {false, true}) {
        MeshBuilder b;
        if (mirrored) b.pushTransform(glm::scale(Matrix4(1.f), Vector3{-1, 1, 1}));
        GetParam().draw(b);
        const auto mesh = b.build();
        EXPECT_EQ(test::validityProblem(*mesh), "") << (mirrored ? "mirrored" : "plain");
        EXPECT_EQ(test::windingProblem(*mesh), "");
        EXPECT_EQ(test::openEdges(*mesh), 0);
        // A mesh turned wholly inside out still has normals that agree with its winding and no
        // open edges; the sign of the volume is what gives it away.
        const float volume = test::signedVolume(*mesh);
        if (GetParam().volume > 0)
            EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * 0.01f)
                << (mirrored ? "mirrored" : "plain");
        else
            EXPECT_GT(volume, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Box",
                      [](MeshBuilder& b) {
                          // Sizes are full lengths here, 1 x 2 x 3 = 6, unlike the half sizes that
                          // SD::box takes.
                          b.box({1, 2, 3}, {1, 2, 3});
                      },
                      6},
        PrimitiveCase{"Cone", [](MeshBuilder& b) { b.frustum(4, std::sqrt(2.f), 0, 3); },
                      4}, // square pyramid 2x2x3
        // A mushroom-like profile with an overhang and an inward ledge.
        PrimitiveCase{"Overhang",
                      [](MeshBuilder& b) {
                          // The profile starts at radius 0.1, not on the axis, so the lathe must
                          // close the bottom itself for the open-edge check to pass.
                          b.lathe({{0.1f, 0}, {0.1f, 0.5f}, {0.6f, 0.45f}, {0.5f, 0.7f}, {0, 0.9f}}, 7);
                      },
                      0},
        PrimitiveCase{"ConcaveOutline",
                      [](MeshBuilder& b) {
                          // The outline's area is (16 - 4 + 8) / 2 = 10 by the shoelace sum.
                          // Filling in the dent would give 16, so the volume shows whether the
                          // concave corner was respected.
                          b.extrude({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 0.5f);
                      },
                      10 * 0.5f},
        PrimitiveCase{"Sphere",
                      [](MeshBuilder& b) {
                          b.sphere({0, 1, 0}, 1, 3, 0.1f, 4);
                      },
                      0},
        PrimitiveCase{"Torus", [](MeshBuilder& b) { b.torus(1, 0.2f, 16, 6); }, 0},
        // So few segments that the facets' middles fall inside the ring's centre line.
        PrimitiveCase{"HexagonalTorus", [](MeshBuilder& b) { b.torus(0.56f, 0.04f, 6, 4, 45); }, 0},
        PrimitiveCase{"BentTube",
                      [](MeshBuilder& b) {
                          // The last radii are zero, so the tube ends in a point; facets that
                          // collapse there must be left out or validityProblem reports them.
                          b.tube({{0, 0, 0}, {0, 1, 0}, {0.5f, 1.5f, 0}, {1.2f, 1.6f, 0}},
                                 {{0.2f, 0.2f}, {0.2f, 0.2f}, {0.15f, 0.1f}, {0, 0}}, 5);
                      },
                      0}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Covers both ways to have no area: three corners on one line and a repeated corner. The third
// triangle shows that a good one is still kept after them.
TEST(MeshBuilderTest, DropsFacetsWithoutArea) {
    MeshBuilder b;
    b.triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    b.triangle({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(b.triangleCount(), 0u);
    b.triangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    EXPECT_EQ(b.triangleCount(), 1u);
    EXPECT_EQ(b.vertices()[0].normal, (Vector3{0, 0, -1})) << "the normal follows cross(b - a, c - a)";
}

} // namespace
} // namespace ob::art
