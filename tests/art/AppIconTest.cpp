// The application icon: clear around the art, every part legible down to 16 pixels, and the
// maskable variant opaque with nothing but space outside the launchers' safe circle.
#include "art/AppIcon.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob::art {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel at(const std::vector<std::uint8_t>& pixels, int size, int x, int y) {
    const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

// The tree's foliage: bright yellow-green, brighter than the planet's restored ground.
bool foliage(const Pixel& p) {
    return p.a > 200 && p.g > 150 && p.g > p.r + 20 && p.g > p.b + 60;
}

TEST(AppIconTest, ArtOnAClearBackgroundAtEverySize) {
    for (const int size : {16, 32, 48, 64, 256}) {
        const auto pixels = AppIcon::render(size);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size * 4));
        int opaque = 0, leaves = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Pixel p = at(pixels, size, x, y);
                opaque += p.a == 255;
                // Rows run from the top: the tree stands in the upper half.
                leaves += y < size / 2 && foliage(p);
            }
        for (const auto& [x, y] : {std::pair{size - 1, size - 1}, {0, size - 1}})
            EXPECT_EQ(at(pixels, size, x, y).a, 0) << size << " px, corner " << x << "," << y;
        // The art fills the square, so a small icon is not a speck.
        EXPECT_GT(opaque, size * size / 4) << size << " px";
        // At least a 2 x 2 pixel crown, even at 16 pixels.
        EXPECT_GE(leaves, 4) << size << " px";
    }
}

TEST(AppIconTest, MaskableIsOpaqueWithTheArtInsideTheSafeCircle) {
    constexpr int kSize = 128;
    const auto pixels = AppIcon::renderMaskable(kSize);
    int outsideArt = 0, insideArt = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Pixel p = at(pixels, kSize, x, y);
            ASSERT_EQ(p.a, 255);
            const float dx = static_cast<float>(x) + 0.5f - kSize / 2.f,
                        dy = static_cast<float>(y) + 0.5f - kSize / 2.f;
            // Space is dark and blue; the planet, the tree and the ship are not.
            const bool space = p.r < 60 && p.g < 70 && p.b < 100 && p.b >= p.r;
            (std::sqrt(dx * dx + dy * dy) > 0.4f * kSize ? outsideArt : insideArt) += !space;
        }
    EXPECT_EQ(outsideArt, 0);
    EXPECT_GT(insideArt, kSize * kSize / 8);
}

} // namespace
} // namespace ob::art
