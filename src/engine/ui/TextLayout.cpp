// UTF-8 decoding, line breaking and alignment of glyph runs.
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontAtlas.h"

#include <algorithm>

namespace ob {

namespace {

// Turns UTF-8 text into positioned glyph quads in two passes. breakLines cuts the text into byte
// ranges with widths in ems; layout then decodes the same ranges again and places quads, scaling
// ems by fontSize into box units. measure runs the first pass with a width no real line reaches
// and needs no quads. Both entry points share one static line buffer, so its contents last until
// the next call of either.
struct Line {
    std::size_t begin = 0, end = 0; // bytes
    float width = 0; // ems
};

// Lines of the text, reused between layouts so that a steady label allocates nothing.
std::vector<Line>& lineBuffer() {
    static std::vector<Line> lines = [] {
        std::vector<Line> v;
        v.reserve(64);
        return v;
    }();
    return lines;
}

// Breaks the text into lines no wider than maxWidth ems (unbounded when not wrapping).
void breakLines(FontAtlas& font, std::string_view text, float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        Line line{i, i, 0};
        float width = 0;
        char32_t previous = 0;
        std::size_t breakAt = std::string_view::npos; // byte index of the last space in the line
        float widthAtBreak = 0;
        std::size_t next = i;
        bool ended = false;
        while (next < n) {
            // decode moves `after` while `next` stays on the character's first byte, so a
            // character that does not fit can be handed whole to the following line.
            std::size_t after = next;
            const char32_t c = TextLayout::decode(text, after);
            if (c == U'\n') {
                line.end = next;
                line.width = width;
                next = after;
                ended = true;
                break;
            }
            const FontAtlas::Glyph* g = font.glyph(c);
            // `previous` is 0 at the start of a line, so the first character gets no kerning
            // against the line above.
            const float advance = (g ? g->advance : 0) + (previous ? font.kerning(previous, c) : 0);
            if (c == U' ') {
                // The width is noted before the space is added, so a line broken here does not
                // count it. With advances of 1, no kerning and maxWidth 5, "abc def" overflows at
                // 'e' (5 + 1 > 5): the line becomes "abc", width 3, and the next one starts at
                // 'd'.
                breakAt = next;
                widthAtBreak = width;
            } else if (width + advance > maxWidth && next > i) {
                if (breakAt != std::string_view::npos) {
                    line.end = breakAt;
                    line.width = widthAtBreak;
                    next = breakAt + 1;
                } else {
                    // No space to fall back on, so the word is split before this character. The
                    // `next > i` test above keeps a first character wider than the limit on its
                    // line; without it the loop would push empty lines forever.
                    line.end = next;
                    line.width = width;
                }
                ended = true;
                break;
            }
            width += advance;
            previous = c;
            next = after;
        }
        if (!ended) {
            line.end = n;
            line.width = width;
        }
        lines.push_back(line);
        // Empty text reaches this point with one zero-width line, so it still takes up a line's
        // height.
        if (!ended || next >= n) {
            // A text ending in a newline still has an empty last line.
            if (ended && next >= n && next > 0 && text[next - 1] == '\n') lines.push_back(Line{n, n, 0});
            break;
        }
        i = next;
    }
}

// In ems: the first line counts from ascent to descent, later ones add a step. With ascent 0.9,
// descent -0.2 and a step of 1.2, three lines take 1.1 + 2.4 = 3.5.
float blockHeight(const FontAtlas& font, const TextStyle& style, std::size_t lineCount) {
    const float step = font.lineHeight() * style.lineSpacing;
    return (font.ascent() - font.descent()) + step * static_cast<float>(lineCount > 0 ? lineCount - 1 : 0);
}

} // namespace

// The lead byte gives the number of continuation bytes and the top bits; each continuation byte
// shifts in six more. E2 82 AC starts as 2, becomes 0x82, then 0x20AC. `index` must lie inside the
// text on entry and moves by at least one, which keeps the callers' loops advancing.
char32_t TextLayout::decode(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(index++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else
        return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed: C3 41 gives U+FFFD and then 'A'.
        if (index >= text.size() || (byte(index) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (byte(index++) & 0x3F);
    }
    // Indexed by `extra`: the smallest value that needs that many continuation bytes. C0 80 would
    // decode to 0, below 0x80, and is rejected as overlong.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
    return value;
}

Vector2 TextLayout::measure(FontAtlas& font, std::string_view text, const TextStyle& style) {
    auto& lines = lineBuffer();
    breakLines(font, text, 1e30f, lines);
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    return Vector2{widest, blockHeight(font, style, lines.size())} * style.fontSize;
}

Vector2 TextLayout::layout(FontAtlas& font, std::string_view text, const TextStyle& style, const Rect& box,
                           std::vector<GlyphQuad>& out) {
    out.clear();
    if (!font.loaded() || style.fontSize <= 0) return {0, 0};
    const float size = style.fontSize;
    auto& lines = lineBuffer();
    // Dividing by the font size turns the box width into ems. A box without width turns wrapping
    // off instead of splitting after each character.
    breakLines(font, text, style.wrap && box.width > 0 ? box.width / size : 1e30f, lines);

    // Relies on TextAlignment listing its values in rows of three: MiddleRight is 5, so column 2
    // and row 1. Reordering the enum would break this.
    const int column = static_cast<int>(style.alignment) % 3; // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(style.alignment) / 3; // 0 upper, 1 middle, 2 lower
    const float height = blockHeight(font, style, lines.size()) * size;
    float top = box.y + box.height;
    // With y up, a block 40 high in a box from 0 to 100 gets its top at 50 + 20 = 70 and spans 30
    // to 70.
    if (row == 1) top = box.y + box.height * 0.5f + height * 0.5f;
    if (row == 2) top = box.y + height;

    float widest = 0;
    const float step = font.lineHeight() * style.lineSpacing * size;
    float baseline = top - font.ascent() * size;
    for (const Line& line : lines) {
        const float width = line.width * size;
        widest = std::max(widest, width);
        float pen = box.x;
        if (column == 1) pen = box.x + (box.width - width) * 0.5f;
        if (column == 2) pen = box.x + box.width - width;
        char32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end;) {
            const char32_t c = decode(text, i);
            const FontAtlas::Glyph* g = font.glyph(c);
            if (!g) continue;
            if (previous) pen += font.kerning(previous, c) * size;
            // A glyph without a picture, such as a space, adds no quad but still moves the pen.
            if (g->visible)
                out.push_back(GlyphQuad{{pen + g->min.x * size, baseline + g->min.y * size},
                                        {pen + g->max.x * size, baseline + g->max.y * size},
                                        g->uvMin,
                                        g->uvMax});
            pen += g->advance * size;
            previous = c;
        }
        baseline -= step;
    }
    return {widest, height};
}

} // namespace ob
