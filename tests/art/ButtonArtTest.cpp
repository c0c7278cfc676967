// The buttons' one shape: a capsule whose ends are half circles at every proportion (a circle
// when square), and a rim that is a hollow line of the width asked, each made once per proportion.
#include "art/ButtonArt.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob::art {
namespace {

int alphaAt(const Texture& t, int x, int row) {
    return t.pixels()[(static_cast<std::size_t>(row) * static_cast<std::size_t>(t.width()) +
                       static_cast<std::size_t>(x)) *
                          4 +
                      3];
}

TEST(ButtonArtTest, EveryProportionIsACapsuleWithHalfCircleEnds) {
    for (float aspect : {1.f, 2.14f, 5.48f}) {
        SCOPED_TRACE(aspect);
        const auto face = ButtonArt::buildFace(aspect);
        const int h = face->height(), w = face->width();
        EXPECT_EQ(h, ButtonArt::kHeight);
        EXPECT_EQ(w, static_cast<int>(std::lround(aspect * static_cast<float>(h))));
        const int middle = h / 2;
        // Along the middle row it is solid from end to end; the corners are clear.
        EXPECT_EQ(alphaAt(*face, 3, middle), 255);
        EXPECT_EQ(alphaAt(*face, w - 4, middle), 255);
        EXPECT_EQ(alphaAt(*face, w / 2, 3), 255);
        EXPECT_EQ(alphaAt(*face, 0, 0), 0);
        EXPECT_EQ(alphaAt(*face, w - 1, h - 1), 0);
        // 45 degrees round each end's centre lies on the circle of radius h / 2: a point a little
        // inside it is solid, a little outside clear.
        const float r = static_cast<float>(h) / 2, cx = r, d = 0.7071f;
        EXPECT_EQ(alphaAt(*face, static_cast<int>(cx - (r - 6) * d), static_cast<int>(r + (r - 6) * d)), 255);
        EXPECT_EQ(alphaAt(*face, static_cast<int>(cx - (r + 2) * d), static_cast<int>(r + (r + 2) * d)), 0);
    }
}

TEST(ButtonArtTest, TheRimIsAHollowLineOfItsShareOfTheHeight) {
    const auto rim = ButtonArt::buildRim(3, 0.05f); // 8 pixels of a 160-pixel height
    const int h = rim->height(), w = rim->width();
    const int middle = w / 2;
    EXPECT_EQ(alphaAt(*rim, middle, h / 2), 0) << "hollow";
    EXPECT_EQ(alphaAt(*rim, middle, h - 6), 255) << "the line along the top edge";
    EXPECT_EQ(alphaAt(*rim, middle, h - 14), 0) << "no wider than asked";
    EXPECT_EQ(ButtonArt::rim(3, 0.05f), ButtonArt::rim(3.001f, 0.0501f)) << "made once per proportion";
    EXPECT_NE(ButtonArt::face(1), ButtonArt::face(2));
}

} // namespace
} // namespace ob::art
