// Lays UTF-8 text out as glyph quads inside a box: lines broken at newlines and, when wrapping,
// at spaces; kerning between neighbours; aligned horizontally and vertically. Shared by the screen
// labels and the labels placed in the 3D scene.
#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace ob {

class FontAtlas;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct GlyphQuad {
    Vector2 min{0, 0}; // box units, y up
    Vector2 max{0, 0};
    Vector2 uvMin{0, 0};
    Vector2 uvMax{0, 0};
};

struct TextStyle {
    float fontSize = 32; // em size in box units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true; // break lines that are wider than the box
    float lineSpacing = 1; // multiple of the font's line height
};

class TextLayout {
public:
    // Replaces `out` with the quads of `text` in `box` (box units, y up). Returns the size the
    // text takes (widest line, height of all lines).
    static Vector2 layout(FontAtlas& font, std::string_view text, const TextStyle& style, const Rect& box,
                          std::vector<GlyphQuad>& out);
    // The size the text would take without wrapping.
    static Vector2 measure(FontAtlas& font, std::string_view text, const TextStyle& style);

    // The code point starting at `index`, which moves past it. Malformed bytes give U+FFFD.
    static char32_t decode(std::string_view text, std::size_t& index);
};

} // namespace ob
