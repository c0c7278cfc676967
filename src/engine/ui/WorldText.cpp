// Building the glyph mesh and material of a label placed in the 3D scene.
#include "engine/ui/WorldText.h"

#include "engine/render/Texture.h"
#include "engine/ui/FontAtlas.h"

namespace ob {

WorldText::WorldText() : textMesh_(std::make_shared<Mesh>()) {
    quads_.reserve(32);
    // The base renderer and textMesh_ share this one mesh, so rebuild() can refill it in place
    // without handing it over again.
    mesh = textMesh_;
}

WorldText::WorldText(std::string_view text) : WorldText() {
    text_ = text;
}

WorldText::~WorldText() = default;

void WorldText::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    dirty_ = true;
}

FontAtlas& WorldText::atlas() {
    return font ? *font : FontAtlas::shared();
}

// The style fields are public and have no setters, so a change to them is found by comparing each
// with the value last built; only the text marks itself through dirty_.
bool WorldText::upToDate() const {
    const FontAtlas& f = font ? *font : FontAtlas::shared();
    return !dirty_ && builtSize_ == size && builtColor_ == color && builtAlignment_ == alignment &&
           builtSpacing_ == lineSpacing && builtFont_ == &f && builtGeneration_ == f.generation();
}

void WorldText::rebuild() {
    if (upToDate()) return;
    FontAtlas& f = atlas();
    const TextStyle style{size, alignment, false, lineSpacing};
    // If the atlas generation moves during the layout, the quads may hold coordinates from before
    // the change, so they are laid out once more. Should it move again, builtGeneration_ stays
    // behind and upToDate() fails on the next call, which retries.
    for (int attempt = 0; attempt < 2; ++attempt) {
        builtGeneration_ = f.generation();
        TextLayout::layout(f, text_, style, Rect{0, 0, 0, 0}, quads_);
        if (f.generation() == builtGeneration_) break;
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(quads_.size() * 4);
    indices.reserve(quads_.size() * 6);
    const Vector3 normal{0, 0, -1}; // towards a camera that looks along +z
    for (const GlyphQuad& q : quads_) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({{q.min.x, q.min.y, 0}, normal, color, q.uvMin});
        vertices.push_back({{q.max.x, q.min.y, 0}, normal, color, {q.uvMax.x, q.uvMin.y}});
        vertices.push_back({{q.max.x, q.max.y, 0}, normal, color, q.uvMax});
        vertices.push_back({{q.min.x, q.max.y, 0}, normal, color, {q.uvMin.x, q.uvMax.y}});
        // Two triangles share the diagonal from corner 0 to corner 2. The second glyph has base 4
        // and gives 4, 6, 5 and 4, 7, 6.
        for (std::uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u})
            indices.push_back(base + k);
    }
    textMesh_->set(std::move(vertices), std::move(indices));

    if (builtFont_ != &f || builtGeneration_ != f.generation() || !sharedMaterial() ||
        sharedMaterial()->texture() != f.texture().get()) {
        auto material = std::make_shared<Material>(ShaderKind::Interface);
        material->setColor(Color::white());
        material->setTexture(f.texture());
        setSharedMaterial(std::move(material));
    }
    // Stored only now because the material test above needs the font of the previous build.
    builtFont_ = &f;
    builtSize_ = size;
    builtColor_ = color;
    builtAlignment_ = alignment;
    builtSpacing_ = lineSpacing;
    dirty_ = false;
}

void WorldText::onCreate() {
    rebuild();
}

void WorldText::onGui() {
    rebuild();
}

} // namespace ob
