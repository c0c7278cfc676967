// The enemy portrait of the first-time panels: the ship inside its kind's shell on a clear
// background, in the colour the shield shows on screen.
#include "art/EnemyPortrait.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace ob::art {
namespace {

constexpr int kSize = 96;

struct Pixel {
    int r, g, b, a;
};

Pixel at(const Texture& t, int x, int row) {
    const std::uint8_t* p = &t.pixels()[static_cast<std::size_t>((row * t.width() + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

// Seen from above and in front, like the game's camera, the ship as it sleeps in its shell.
EnemyPortraitView view() {
    EnemyPortraitView v;
    v.shipToShell = math::euler(0, -90, 75);
    v.looking = glm::normalize(Vector3(0, -0.5f, 0.87f));
    return v;
}

TEST(EnemyPortraitTest, ClearAroundWithTheShipShowingThroughItsShell) {
    const auto picture = EnemyPortrait::build(EnemyShell::Bubble, {0, 1, 1, 1}, view(), kSize);
    ASSERT_EQ(picture->width(), kSize);
    EXPECT_EQ(at(*picture, 0, 0).a, 0) << "corners are clear";
    EXPECT_EQ(at(*picture, kSize - 1, kSize - 1).a, 0);
    // The crimson hull, seen through the faint cyan middle of the shell.
    const Pixel middle = at(*picture, kSize / 2, kSize / 2);
    EXPECT_GT(middle.r, middle.g);
    EXPECT_GT(middle.r, middle.b);
}

// The rim of a shell is its kind's colour saturated as on screen: the exploder's (75, 0, 130),
// far above 1, shows as magenta there, and so in its portrait.
TEST(EnemyPortraitTest, TheRimIsTheShieldsColourAsTheScreenShowsIt) {
    struct Case {
        Color tint;
        Pixel rim;
    };
    for (const Case& c : {Case{{75, 0, 130, 0}, {255, 0, 255, 0}}, Case{{0, 1, 1, 1}, {0, 255, 255, 0}},
                          Case{{1, 0, 0, 1}, {255, 0, 0, 0}}}) {
        const auto picture = EnemyPortrait::build(EnemyShell::Bubble, c.tint, view(), kSize);
        // Coming in from the left edge along the middle row, the rim is the first solid pixel.
        Pixel rim{0, 0, 0, 0};
        for (int x = 0; x < kSize && rim.a < 128; ++x)
            rim = at(*picture, x, kSize / 2);
        EXPECT_NEAR(rim.r, c.rim.r, 8);
        EXPECT_NEAR(rim.g, c.rim.g, 8);
        EXPECT_NEAR(rim.b, c.rim.b, 8);
    }
}

} // namespace
} // namespace ob::art
