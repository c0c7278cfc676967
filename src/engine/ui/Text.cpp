// Screen labels: cached layout, redone only on change, drawn as glyph quads from the atlas.
#include "engine/ui/Text.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontAtlas.h"

namespace ob {

namespace {
bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing;
}
bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

Text::Text() {
    quads_.reserve(32);
}
Text::Text(std::string_view text) : Text() {
    text_ = text;
}
Text::~Text() = default;

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    dirty_ = true;
}

FontAtlas& Text::atlas() {
    return font ? *font : FontAtlas::shared();
}

Vector2 Text::preferredSize() {
    return TextLayout::measure(atlas(), text_, TextStyle{fontSize, alignment, false, lineSpacing});
}

void Text::relayout(const Rect& box) {
    FontAtlas& f = atlas();
    laidStyle_ = TextStyle{fontSize, alignment, wrap, lineSpacing};
    laidBox_ = box;
    laidFont_ = &f;
    // New glyphs may make the atlas grow mid-layout; the quads made before would then point at
    // the old rows, so lay out again once it has settled.
    for (int attempt = 0; attempt < 2; ++attempt) {
        laidGeneration_ = f.generation();
        TextLayout::layout(f, text_, laidStyle_, box, quads_);
        if (f.generation() == laidGeneration_) break;
    }
    dirty_ = false;
}

void Text::draw(DrawList2D& list, const GraphicPlacement& placement) {
    FontAtlas& f = atlas();
    const TextStyle style{fontSize, alignment, wrap, lineSpacing};
    if (dirty_ || !sameRect(placement.rect, laidBox_) || !sameStyle(style, laidStyle_) || laidFont_ != &f ||
        laidGeneration_ != f.generation())
        relayout(placement.rect);

    const Color tinted = finalColor(color);
    const Texture* texture = f.texture().get();
    for (const GlyphQuad& q : quads_) {
        const Vector2 corners[4] = {placement.screenPoint(q.min), placement.screenPoint({q.max.x, q.min.y}),
                                    placement.screenPoint(q.max), placement.screenPoint({q.min.x, q.max.y})};
        const Vector2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        list.addQuad(corners, uvs, tinted, texture, false, true);
    }
}

} // namespace ob
