// Text: UTF-8 decoding, the DejaVu glyph atlas (French accents and Cyrillic present, new glyphs
// added on demand, unknown ones shown as '?'), kerning, and lines placed in their box.
#include "engine/ui/Text.h"

#include "UiWorld.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace ob {
namespace {

TEST(Utf8Test, DecodesEachLengthAndReplacesMalformedBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Az", U"Az"},
        {"progr\xC3\xA8s", U"progrès"},
        {"\xD0\x9F\xD1\x80", U"Пр"},
        {"\xE2\x82\xAC", U"€"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\x80x", U"\uFFFDx"}, // a lone continuation byte
        {"\xC3", U"\uFFFD"}, // cut short at the end
        {"\xC0\xAF", U"\uFFFD"}, // an overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"}, // a surrogate
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // The loop has no step of its own: decode takes i by reference and must move it past what
        // it read, at least one byte even for malformed input, or the loop would never end. A
        // broken sequence is consumed whole, so the two bytes C0 AF give one U+FFFD, not two.
        for (std::size_t i = 0; i < c.bytes.size();)
            decoded.push_back(TextLayout::decode(c.bytes, i));
        EXPECT_EQ(decoded, c.expected) << c.bytes;
    }
}

class FontAtlasTest : public ::testing::Test {
protected:
    // Skipping here keeps the test bodies from running, so they can use glyphs and the texture
    // without checking that the font is there.
    void SetUp() override {
        if (!atlas.loaded()) GTEST_SKIP() << "DejaVuSans.ttf is not installed (fonts-dejavu-core)";
    }
    // Sum of the coverage under a glyph's texture rectangle.
    static long ink(const FontAtlas& font, const FontAtlas::Glyph& g) {
        const Texture& t = *font.texture();
        const int x0 = static_cast<int>(g.uvMin.x * static_cast<float>(t.width()));
        const int x1 = static_cast<int>(g.uvMax.x * static_cast<float>(t.width()));
        // Rows are counted from the top of the glyph: uvMax.y gives the first row and uvMin.y the
        // one after the last. Swapped, the loop below would not run and the ink would be 0.
        const int rowTop = static_cast<int>(g.uvMax.y * static_cast<float>(t.height()));
        const int rowBottom = static_cast<int>(g.uvMin.y * static_cast<float>(t.height()));
        long sum = 0;
        for (int y = rowTop; y < rowBottom; ++y)
            for (int x = x0; x < x1; ++x)
                sum += t.pixels()[static_cast<std::size_t>(y * t.width() + x)];
        return sum;
    }

    // One atlas serves the whole process, so glyphs added by one test are still there in the next.
    // The tests therefore compare counts with a value read first, never with a fixed number.
    FontAtlas& atlas = FontAtlas::shared();
};

TEST_F(FontAtlasTest, FrenchAndRussianLettersArePreloadedWithInk) {
    // Both are read before any lookup, since a lookup may itself add a glyph and change them.
    const int before = atlas.glyphCount();
    const unsigned version = atlas.texture()->version();
    for (char32_t c : std::u32string(U"eèéêàçôœПрогесланетыЁё")) {
        const FontAtlas::Glyph* g = atlas.glyph(c);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->visible) << static_cast<unsigned>(c);
        EXPECT_GT(g->advance, 0.2f);
        EXPECT_GT(ink(atlas, *g), 1000) << static_cast<unsigned>(c);
    }
    // An accented letter is its own glyph, taller than the bare one.
    EXPECT_NE(atlas.glyph(U'è')->uvMin, atlas.glyph(U'e')->uvMin);
    EXPECT_GT(atlas.glyph(U'è')->max.y, atlas.glyph(U'e')->max.y);
    // None of them had to be added during play.
    EXPECT_EQ(atlas.glyphCount(), before);
    EXPECT_EQ(atlas.texture()->version(), version);
}

TEST_F(FontAtlasTest, OtherGlyphsAreAddedOnDemandAndUnknownOnesShowAsQuestionMarks) {
    const int before = atlas.glyphCount();
    const unsigned version = atlas.texture()->version();
    // The count rises by exactly one only if nothing earlier in the process has asked the shared
    // atlas for this letter.
    const FontAtlas::Glyph* omega = atlas.glyph(U'Ω'); // Greek is not preloaded
    ASSERT_NE(omega, nullptr);
    EXPECT_TRUE(omega->visible);
    EXPECT_GT(ink(atlas, *omega), 1000);
    EXPECT_EQ(atlas.glyphCount(), before + 1);
    EXPECT_NE(atlas.texture()->version(), version);

    const FontAtlas::Glyph* unknown = atlas.glyph(U'\uE000'); // private use: no font has it
    ASSERT_NE(unknown, nullptr);
    // The fallback is recognised by its texture rectangle: the unknown character points at the
    // same place in the atlas as the question mark.
    EXPECT_EQ(unknown->uvMin, atlas.glyph(U'?')->uvMin);
}

TEST_F(FontAtlasTest, KerningPullsPairsTogether) {
    EXPECT_LT(atlas.kerning(U'A', U'V'), 0);
    EXPECT_LT(atlas.kerning(U'T', U'o'), 0);
    // The third field turns wrapping on or off; it is off here, so each measure is of a single
    // line.
    const TextStyle style{40, TextAlignment::UpperLeft, false, 1};
    const float pair = TextLayout::measure(atlas, "AV", style).x;
    // Measured alone, neither letter has a neighbour to be kerned against, so the sum is the
    // unkerned width. The margin of one pixel below keeps rounding from passing as kerning.
    const float apart = TextLayout::measure(atlas, "A", style).x + TextLayout::measure(atlas, "V", style).x;
    EXPECT_LT(pair, apart - 1);
}

// Where laid-out text sits in a 600x200 box at (100, 50).
TEST_F(FontAtlasTest, AlignmentPlacesTheTextInItsBox) {
    const Rect box{100, 50, 600, 200};
    std::vector<GlyphQuad> quads;
    struct Case {
        TextAlignment alignment;
        float horizontal; // expected centre of the ink, as a fraction of the box
        float vertical;
    };
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 1},      {TextAlignment::MiddleCenter, 0.5f, 0.5f},
        {TextAlignment::LowerRight, 1, 0},     {TextAlignment::UpperCenter, 0.5f, 1},
        {TextAlignment::MiddleRight, 1, 0.5f}, {TextAlignment::LowerLeft, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // The same vector serves each case, so the count of four below holds only if layout
        // replaces the quads of the previous call.
        TextLayout::layout(atlas, "Mmmm", TextStyle{40, c.alignment, true, 1}, box, quads);
        ASSERT_EQ(quads.size(), 4u);
        // The corners start inside out, so the first quad replaces both of them.
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const GlyphQuad& q : quads)
            low = glm::min(low, q.min), high = glm::max(high, q.max);
        // Inside the box, and against the side the alignment names.
        EXPECT_GE(low.x, box.x - 1);
        EXPECT_LE(high.x, box.x + box.width + 1);
        EXPECT_GE(low.y, box.y - 1);
        EXPECT_LE(high.y, box.y + box.height + 1);
        // Slack is the room the ink leaves free, and the fractions say how much of it lies to the
        // left and below. Ink 140 wide in the box of 600 leaves 460: the low edge is then expected
        // 0, 230 or 460 from the box's left side. Since y grows upwards, an upper alignment has
        // all its vertical slack below. The 12 pixels allow for the gap between a letter's ink and
        // its line.
        const float slackX = box.width - (high.x - low.x), slackY = box.height - (high.y - low.y);
        EXPECT_NEAR(low.x - box.x, c.horizontal * slackX, 12);
        EXPECT_NEAR(low.y - box.y, c.vertical * slackY, 12);
    }
}

TEST_F(FontAtlasTest, WrappingBreaksAtSpacesInsideTheBoxWidth) {
    const std::string text = "Le progrès de la planète";
    std::vector<GlyphQuad> quads;
    const Rect narrow{0, 0, 200, 400};
    const Vector2 wrapped =
        TextLayout::layout(atlas, text, TextStyle{40, TextAlignment::UpperLeft, true, 1}, narrow, quads);
    for (const GlyphQuad& q : quads)
        EXPECT_LE(q.max.x, narrow.width + 1);
    const Vector2 single =
        TextLayout::layout(atlas, text, TextStyle{40, TextAlignment::UpperLeft, false, 1}, narrow, quads);
    // Without wrapping the returned size is that of the whole line, even where it runs past the
    // box.
    EXPECT_GT(single.x, narrow.width);
    const float line = atlas.lineHeight() * 40;
    // Each line after the first adds one line height, so three lines stand two heights above the
    // single one.
    EXPECT_GE(wrapped.y, single.y + 2 * line - 1); // at least three lines
    // Newlines always break, wrapping or not.
    const Vector2 twoLines =
        TextLayout::layout(atlas, "a\nb", TextStyle{40, TextAlignment::UpperLeft, false, 1}, narrow, quads);
    EXPECT_NEAR(twoLines.y - single.y, line, 1e-3f);
}

TEST_F(FontAtlasTest, ALabelDrawsOneQuadPerVisibleGlyphFromTheAtlas) {
    test::UiWorld ui;
    Text* label = nullptr;
    ui.load([&](Scene& s) {
        GameObject& c = test::makeCanvas(s);
        GameObject& object = test::makeElement(s, c, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 100}, {0, 0});
        label = &object.addComponent<Text>("Прогресс планеты");
        label->color = Color(1, 0.5f, 0, 1);
    });
    ui.frame();
    DrawList2D list;
    ui.ui.draw(list);
    ASSERT_EQ(list.commands().size(), 1u);
    const OverlayCommand& command = list.commands()[0];
    EXPECT_EQ(command.texture, atlas.texture().get());
    EXPECT_TRUE(command.alphaTexture);
    // Each glyph is a quad of two triangles, six indices: 8 + 7 letters make 90.
    EXPECT_EQ(command.indexCount, 15u * 6u); // fifteen letters, the space draws nothing
    EXPECT_EQ(list.vertices()[0].color, Color(1, 0.5f, 0, 1));

    label->setText("x3");
    // The list is emptied so that the first command is the new one. No frame runs after setText,
    // so draw has to pick up the new string by itself.
    list.clear();
    ui.ui.draw(list);
    EXPECT_EQ(list.commands()[0].indexCount, 2u * 6u);
}

} // namespace
} // namespace ob
