// Every sprite of the catalogue: its stated size, round shapes with transparent corners and
// antialiased edges, nothing blank, white additive pictures that fade out before their edges, and
// the same pixels every time.
#include "art/Catalogue.h"
#include "art/SpriteArt.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ob::art {

// Builds the catalogue's sprites and reads their raw pixels to check size, coverage, edges and
// repeatability. A parameterised suite runs the general checks on each entry, while the tests
// after it look at additive pictures, row order and the two gauges. Pixels are four bytes each,
// alpha last, with the bottom row first, and most alpha checks go through alphaAt(). The printer
// below gives failures a readable entry name; it stays outside the unnamed namespace because the
// test library finds it through the namespace of its argument type.
static void PrintTo(const SpriteEntry& entry, std::ostream* out) {
    *out << entry.name;
}

namespace {

int alphaAt(const Texture& t, int x, int row) {
    // Skips whole rows, then pixels, then three colour bytes: in a picture 10 wide, x 2 on row 1
    // is byte (10 + 2) * 4 + 3 = 51. Nothing checks the range, so x and row must lie inside the
    // picture.
    return t.pixels()[(static_cast<std::size_t>(row) * static_cast<std::size_t>(t.width()) +
                       static_cast<std::size_t>(x)) *
                          4 +
                      3];
}

class SpriteCatalogueTest : public ::testing::TestWithParam<SpriteEntry> {};

TEST_P(SpriteCatalogueTest, HasItsStatedSize) {
    const auto sprite = GetParam().sprite();
    // These two must stop the test, since the lines below dereference the sprite and its texture.
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture());
    const Texture& t = *sprite->texture();
    EXPECT_EQ(t.width(), GetParam().width);
    EXPECT_EQ(t.height(), GetParam().height);
    EXPECT_EQ(t.format(), Texture::Format::Rgba8);
    EXPECT_EQ(t.pixels().size(), static_cast<std::size_t>(t.width() * t.height() * 4));
    // Asking a second time must hand back the same sprite, not an equal copy.
    EXPECT_EQ(sprite, GetParam().sprite()) << "made once and shared";
}

TEST_P(SpriteCatalogueTest, RoundShapesLeaveTheirCornersClearWithSoftEdges) {
    const auto texture = GetParam().build();
    const Texture& t = *texture;
    const int w = t.width(), h = t.height();
    int opaque = 0, partial = 0;
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const int a = alphaAt(t, x, row);
            // Alpha from 200 up counts as solid and 1 to 199 as an edge; fully clear pixels count
            // as neither.
            opaque += a >= 200;
            partial += a > 0 && a < 200;
        }
    // At least about 2 percent of the picture must be drawn: 64 by 64 needs more than 4096 / 50 =
    // 81 pixels. This holds for shapes that are not round too.
    EXPECT_GT(opaque + partial, w * h / 50) << "nearly blank";
    if (!GetParam().round) return;
    for (auto [x, row] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_EQ(alphaAt(t, x, row), 0) << "corner " << x << "," << row;
    EXPECT_GT(partial, 0) << "edges are not antialiased";
}

// Calls build() twice, so a shared sprite cannot hide a difference between two runs of the drawing
// code.
TEST_P(SpriteCatalogueTest, IsTheSameEveryTime) {
    EXPECT_EQ(GetParam().build()->pixels(), GetParam().build()->pixels());
}

// Test names may not contain spaces or punctuation, so these are dropped. Entries must still
// differ afterwards: "a b" and "ab" would clash.
std::string entryName(const ::testing::TestParamInfo<SpriteEntry>& info) {
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SpriteCatalogueTest, ::testing::ValuesIn(Catalogue::sprites()),
                         entryName);

TEST(SpriteArtTest, AdditivePicturesAreWhiteAndFadeBeforeTheirEdges) {
    int additive = 0;
    for (const SpriteEntry& entry : Catalogue::sprites()) {
        if (!entry.additive) continue;
        // Counted so that the test fails, instead of passing without a single check, if no entry
        // is marked additive.
        ++additive;
        const auto texture = entry.build();
        const int w = texture->width(), h = texture->height();
        const auto& p = texture->pixels();
        for (int row = 0; row < h; ++row)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (static_cast<std::size_t>(row * w + x)) * 4;
                // The element's tint alone colours it.
                if (p[i + 3] > 0) {
                    // The smallest channel being 255 means all three are. Clear pixels are exempt,
                    // as their colour adds nothing. A failed assertion ends the test at the first
                    // bad pixel instead of reporting thousands.
                    ASSERT_EQ(std::min({p[i], p[i + 1], p[i + 2]}), 255) << entry.name;
                }
                // No square outline shows when it is added onto a bright sky.
                if (row == 0 || x == 0 || row == h - 1 || x == w - 1) {
                    ASSERT_EQ(p[i + 3], 0) << entry.name;
                }
            }
    }
    EXPECT_GT(additive, 0);
}

TEST(SpriteArtTest, RowsRunFromTheBottom) {
    // The heart's point is at the bottom, so its widest row lies in the upper half.
    const auto heart = SpriteArt::build(SpriteKind::Heart);
    int widestRow = 0, widest = 0;
    for (int row = 0; row < heart->height(); ++row) {
        int count = 0;
        for (int x = 0; x < heart->width(); ++x)
            count += alphaAt(*heart, x, row) > 128;
        // A strict comparison keeps the lowest of equally wide rows. For a blank picture widestRow
        // stays 0, which fails the check below.
        if (count > widest) widest = count, widestRow = row;
    }
    EXPECT_GT(widestRow, heart->height() / 2);
}

TEST(SpriteArtTest, BulletGaugeFilledToEachRoundShowsWholeBullets) {
    // The gun fills the gauge to remaining / 30: every thirtieth of the width must fall in a gap
    // between bullets, and every thirtieth must hold a bullet.
    constexpr int kRounds = 30;
    const auto gauge = SpriteArt::build(SpriteKind::BulletGauge);
    const int w = gauge->width(), h = gauge->height();
    // Gives the strongest alpha in a column, so 0 means the column is clear from top to bottom.
    auto columnCover = [&](int x) {
        int cover = 0;
        for (int row = 0; row < h; ++row)
            cover = std::max(cover, alphaAt(*gauge, x, row));
        return cover;
    };
    for (int i = 1; i < kRounds; ++i) {
        // A fill of i rounds ends between columns cut - 1 and cut, so both must be clear. At a
        // width of 256, one round ends at 8.53, rounded to 9, and columns 8 and 9 are tested. The
        // loop leaves out 0 and 30, the ends of the gauge.
        const int cut = static_cast<int>(std::lround(static_cast<double>(i) * w / kRounds));
        EXPECT_EQ(columnCover(cut), 0) << "a fill of " << i << "/30 cuts a bullet";
        EXPECT_EQ(columnCover(cut - 1), 0) << "a fill of " << i << "/30 cuts a bullet";
    }
    for (int i = 0; i < kRounds; ++i) {
        // The centre of the round's own slice: at a width of 256, round 0 is sampled at 0.5 * 256
        // / 30 = 4.27, column 4.
        const int middle = static_cast<int>((static_cast<double>(i) + 0.5) * w / kRounds);
        EXPECT_GE(columnCover(middle), 200) << "round " << i << " has no bullet";
    }
}

TEST(SpriteArtTest, LaserGaugeFramesAnimate) {
    const auto& frames = SpriteArt::laserGaugeFrames();
    ASSERT_EQ(static_cast<int>(frames.size()), SpriteArt::kLaserGaugeFrames);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The remainder wraps the last frame round to the first, so the animation also changes
        // where it loops.
        const auto& next = frames[(i + 1) % frames.size()];
        EXPECT_NE(frames[i]->texture()->pixels(), next->texture()->pixels()) << "frame " << i;
    }
}

} // namespace
} // namespace ob::art
