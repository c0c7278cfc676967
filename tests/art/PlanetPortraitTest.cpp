// The planet portrait of the sponsor card: a round picture on a clear background, green where the
// planet's progress has greened it, brighter on the side of the sun (upper left).
#include "art/PlanetPortrait.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace ob::art {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel at(const Texture& t, int x, int row) {
    const std::uint8_t* p = &t.pixels()[static_cast<std::size_t>((row * t.width() + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

// Share of opaque pixels that read as green (green well above red and blue).
float greenShare(const Texture& t) {
    int opaque = 0, green = 0;
    for (int row = 0; row < t.height(); ++row)
        for (int x = 0; x < t.width(); ++x) {
            const Pixel p = at(t, x, row);
            if (p.a < 250) continue;
            ++opaque;
            green += p.g > p.r + 20 && p.g > p.b + 20;
        }
    return opaque ? static_cast<float>(green) / static_cast<float>(opaque) : 0;
}

float brightness(const Texture& t, int x, int row) {
    const Pixel p = at(t, x, row);
    return static_cast<float>(p.r + p.g + p.b);
}

TEST(PlanetPortraitTest, RoundOnClearGreenedByProgressAndLitFromTheUpperLeft) {
    constexpr int size = 96;
    for (PlanetLook look : {PlanetLook::RockyDesert, PlanetLook::Volcanic}) {
        SCOPED_TRACE(static_cast<int>(look));
        const auto barren = PlanetPortrait::build(look, 7, 0, size);
        const auto half = PlanetPortrait::build(look, 7, 0.5f, size);
        const auto bloomed = PlanetPortrait::build(look, 7, 1, size);
        ASSERT_EQ(barren->width(), size);
        EXPECT_EQ(at(*barren, 0, 0).a, 0) << "corners are clear";
        EXPECT_EQ(at(*barren, size - 1, size - 1).a, 0);
        EXPECT_EQ(at(*barren, size / 2, size / 2).a, 255) << "the planet fills the middle";

        EXPECT_LT(greenShare(*barren), 0.05f);
        // Half the surface is green, but the greening spreads in patches: the face in view may hold more.
        EXPECT_GT(greenShare(*half), 0.15f);
        EXPECT_LT(greenShare(*half), greenShare(*bloomed) - 0.05f);
        EXPECT_GT(greenShare(*bloomed), 0.9f);

        // Rows are stored bottom first: the upper left is a high row, a low x.
        const int near = size / 4, far = size - 1 - size / 4;
        EXPECT_GT(brightness(*bloomed, near, far), brightness(*bloomed, far, near));
    }
}

} // namespace
} // namespace ob::art
