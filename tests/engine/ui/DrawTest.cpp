// What the interface hands the renderer: images as quads in screen pixels with their fill, colour
// and material; the world layer, then canvases and siblings, in drawing order.
#include "UiWorld.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ob {
namespace {

// Area covered by the list's triangles, in square pixels.
float coveredArea(const DrawList2D& list) {
    // The area is summed triangle by triangle, so a pixel covered by two overlapping triangles
    // counts twice; a fill that overlapped itself would show up as too large a total.
    float area = 0;
    const auto& v = list.vertices();
    const auto& i = list.indices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vector2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        // Half the absolute cross product of two edges is the triangle's area; taking the absolute
        // value makes the winding order irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Rect bounds(const DrawList2D& list) {
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const OverlayVertex& v : list.vertices())
        low = glm::min(low, v.position), high = glm::max(high, v.position);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class ImageDrawTest : public ::testing::Test {
protected:
    ImageDrawTest() {
        ui.load([this](Scene& s) {
            GameObject& c = test::makeCanvas(s);
            // 200x100 at (540..740, 310..410)
            image = &test::makeElement(s, c, "gauge", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0})
                         .addComponent<Image>();
        });
        ui.frame();
    }
    const DrawList2D& drawn() {
        list.clear();
        ui.ui.draw(list);
        return list;
    }

    test::UiWorld ui;
    Image* image = nullptr;
    DrawList2D list;
};

TEST_F(ImageDrawTest, LinearFillsKeepThePartFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // The filled part keeps its origin side fixed and y grows upwards. Right at 0.25 is 0.25 * 200
    // = 50 wide and starts at 740 - 50 = 690; Top at 0.1 is 10 high and starts at 410 - 10 = 400.
    const Case cases[] = {
        {Image::None, 0, 0.3f, {540, 310, 200, 100}}, // no fill method: whole
        {Image::Horizontal, Image::Left, 0.5f, {540, 310, 100, 100}},
        {Image::Horizontal, Image::Right, 0.25f, {690, 310, 50, 100}},
        {Image::Vertical, Image::Bottom, 0.5f, {540, 310, 200, 50}},
        {Image::Vertical, Image::Top, 0.1f, {540, 400, 200, 10}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const Rect r = bounds(drawn());
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.method << "/" << c.origin;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.method << "/" << c.origin;
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.method << "/" << c.origin;
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.method << "/" << c.origin;
    }
    image->fillMethod = Image::Horizontal;
    image->fillAmount = 0;
    // A fill of zero must emit no triangles at all, not a quad of zero width.
    EXPECT_TRUE(drawn().indices().empty());
}

TEST_F(ImageDrawTest, RadialFillsSweepFromTheirOriginEdge) {
    image->fillMethod = Image::Radial360;
    // At multiples of an eighth the swept part is exactly that share of the rectangle.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 1.f}) {
        image->fillAmount = amount;
        // Measured from the top edge, an eighth is the triangle from the centre to the edge's
        // middle and its corner: 100 * 50 / 2 = 2500, an eighth of 20000. A true 45 degree sweep
        // would cover only 1250 here, so the sweep has to reach the corners at odd eighths even
        // though the image is not square.
        EXPECT_NEAR(coveredArea(drawn()), amount * 200 * 100, 0.5f) << amount;
    }
    // A quarter from the top, clockwise, is the top-right quarter.
    image->fillAmount = 0.25f;
    image->fillOrigin = Image::RadialTop;
    // (640, 360) is the image's centre, which is the lower left corner of the top-right quarter.
    EXPECT_NEAR(bounds(drawn()).x, 640, 1e-3f);
    EXPECT_NEAR(bounds(drawn()).y, 360, 1e-3f);
    image->fillClockwise = false; // now the top-left quarter
    EXPECT_NEAR(bounds(drawn()).x, 540, 1e-3f);
    EXPECT_NEAR(bounds(drawn()).width, 100, 1e-3f);
}

TEST_F(ImageDrawTest, ItsOwnMaterialTintsItAndAnAdditiveOneAddsIt) {
    image->color = Color(1, 0.5f, 0.5f, 1);
    EXPECT_EQ(drawn().vertices()[0].color, Color(1, 0.5f, 0.5f, 1));
    EXPECT_FALSE(drawn().commands()[0].additive);

    image->material().setColor(Color(0.5f, 1, 1, 0.5f));
    // The image's colour and its material's colour multiply channel by channel: 1 * 0.5, 0.5 * 1,
    // 0.5 * 1 and 1 * 0.5 all give 0.5. These values are exact in binary, so plain equality works.
    EXPECT_EQ(drawn().vertices()[0].color, Color(0.5f, 0.5f, 0.5f, 0.5f));

    // Images sharing one material each get their own copy on first change.
    auto flare = std::make_shared<Material>(ShaderKind::Additive);
    image->setSharedMaterial(flare);
    EXPECT_TRUE(drawn().commands()[0].additive);
    image->material().setColor(Color(0, 0, 0, 1));
    // The shared material staying white shows that the black went into this image's copy.
    EXPECT_EQ(flare->color(), Color::white());
}

TEST_F(ImageDrawTest, ASpriteGivesItsTextureAndItsRectangleOfIt) {
    auto texture =
        std::make_shared<Texture>(4, 4, Texture::Format::Rgba8, std::vector<std::uint8_t>(64, 255));
    const Sprite sprite(texture, UvRect{0.5f, 0, 0.5f, 0.5f});
    image->sprite = &sprite;
    image->fillMethod = Image::Horizontal;
    image->fillAmount = 0.5f;
    const DrawList2D& d = drawn();
    EXPECT_EQ(d.commands()[0].texture, texture.get());
    Vector2 low{9, 9}, high{-9, -9};
    for (const OverlayVertex& v : d.vertices())
        low = glm::min(low, v.uv), high = glm::max(high, v.uv);
    EXPECT_EQ(low, Vector2(0.5f, 0));
    EXPECT_EQ(high, Vector2(0.75f, 0.5f)); // the filled half of the sprite's rectangle
    image->sprite = nullptr;
}

TEST(DrawOrderTest, CanvasesDrawBySortOrderAndChildrenOverParents) {
    test::UiWorld ui;
    ui.load([](Scene& s) {
        // The higher canvas is created first, so drawing in creation order would fail the test.
        // The x offsets 3, 1 and 2 serve to tell the quads apart afterwards.
        GameObject& top = test::makeCanvas(s, 10, "top");
        GameObject& bottom = test::makeCanvas(s, -1, "bottom");
        test::makeElement(s, top, "onTop", {0, 0}, {0, 0}, {10, 10}, {3, 0}).addComponent<Image>();
        GameObject& parent = test::makeElement(s, bottom, "parent", {0, 0}, {0, 0}, {10, 10}, {1, 0});
        parent.addComponent<Image>();
        test::makeElement(s, parent, "child", {0, 0}, {0, 0}, {10, 10}, {1, 0}).addComponent<Image>();
        GameObject& hidden = test::makeElement(s, bottom, "hidden", {0, 0}, {0, 0}, {10, 10}, {50, 0});
        hidden.addComponent<Image>();
        hidden.setActive(false);
    });
    ui.frame();
    DrawList2D list;
    ui.ui.draw(list);
    // Each quad has four vertices, so quads start at 0, 4 and 8. The assertion stops the test
    // before those indices could run past the end.
    ASSERT_EQ(list.vertices().size(), 12u); // three quads; the hidden one draws nothing
    // Quads in order: parent (x 1), child (x 1 + 1), then the higher canvas (x 3).
    EXPECT_EQ(list.vertices()[0].position.x, 1);
    EXPECT_EQ(list.vertices()[4].position.x, 2);
    EXPECT_EQ(list.vertices()[8].position.x, 3);
}

// Once fixed: a bar following an enemy, made after the interface, drew over it.
TEST(DrawOrderTest, TheWorldLayerDrawsAndTakesPressesUnderEveryCanvasInterface) {
    test::UiWorld ui;
    GameObject* button = nullptr;
    ui.load([&](Scene& s) {
        GameObject& top = test::makeCanvas(s, 10, "top");
        GameObject& bottom = test::makeCanvas(s, -1, "bottom");
        test::makeElement(s, bottom, "below", {0, 0}, {0, 0}, {10, 10}, {1, 0}).addComponent<Image>();
        button = &test::makeElement(s, top, "button", {0, 0}, {0, 0}, {40, 40}, {2, 0});
        button->addComponent<Image>();
        GameObject& marker = test::makeElement(s, top, "marker", {0, 0}, {0, 0}, {40, 40}, {3, 0});
        marker.getComponent<UiRect>()->layer = UiLayer::World;
        marker.addComponent<Image>();
        test::makeElement(s, marker, "markerChild", {0, 0}, {0, 0}, {10, 10}, {1, 0}).addComponent<Image>();
    });
    ui.frame();
    DrawList2D list;
    ui.ui.draw(list);
    ASSERT_EQ(list.vertices().size(), 16u);
    // The marker and its child first, then the canvases' interface by sort order.
    std::vector<float> order;
    for (std::size_t quad = 0; quad < 4; ++quad)
        order.push_back(list.vertices()[quad * 4].position.x);
    EXPECT_EQ(order, (std::vector<float>{3, 4, 1, 2}));
    ui.ui.layout();
    EXPECT_EQ(ui.ui.raycast({20, 20}), button) << "a press lands on the interface over the marker";
}

} // namespace
} // namespace ob
