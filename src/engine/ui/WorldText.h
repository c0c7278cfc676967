// A text label placed in the 3D scene: a mesh of glyph quads in the object's local x/y plane
// (readable from a camera looking along +z), drawn by the renderer with an Interface material
// over the glyph atlas. Its size is in world units; the game grows or shrinks it by local scale.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ob {

class FontAtlas;

class WorldText : public MeshRenderer {
public:
    float size = 1; // em size in world units
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::MiddleCenter; // around the object's origin
    float lineSpacing = 1;
    FontAtlas* font = nullptr; // null uses FontAtlas::shared()

    WorldText();
    explicit WorldText(std::string_view text);
    ~WorldText() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    // Rebuilds the mesh now if anything changed (the GUI pass does this every frame).
    void rebuild();
    const Mesh& textMesh() const { return *textMesh_; }

    void onCreate() override;
    void onGui() override;

private:
    FontAtlas& atlas();
    bool upToDate() const;

    std::string text_;
    std::shared_ptr<Mesh> textMesh_;
    std::vector<GlyphQuad> quads_;
    bool dirty_ = true;
    float builtSize_ = 0;
    Color builtColor_{};
    TextAlignment builtAlignment_ = TextAlignment::MiddleCenter;
    float builtSpacing_ = 0;
    const FontAtlas* builtFont_ = nullptr;
    unsigned builtGeneration_ = 0;
};

} // namespace ob
