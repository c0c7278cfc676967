// A text label on a screen canvas: UTF-8 text in DejaVu Sans (or another atlas), sized in canvas
// units, laid out in the element's rectangle. The layout is redone only when something it depends
// on changes, so a steady label costs its quads alone.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace ob {

class FontAtlas;

class Text : public Graphic {
public:
    float fontSize = 32; // em size in canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true; // break lines wider than the rectangle, at spaces
    float lineSpacing = 1;
    FontAtlas* font = nullptr; // null uses FontAtlas::shared()

    Text();
    explicit Text(std::string_view text);
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    // The size the text takes unwrapped, in canvas units.
    Vector2 preferredSize();

    void draw(DrawList2D& list, const GraphicPlacement& placement) override;

private:
    FontAtlas& atlas();
    void relayout(const Rect& box);

    std::string text_;
    std::vector<GlyphQuad> quads_;
    // What the cached quads were made from.
    bool dirty_ = true;
    Rect laidBox_{};
    TextStyle laidStyle_{};
    const FontAtlas* laidFont_ = nullptr;
    unsigned laidGeneration_ = 0;
};

} // namespace ob
