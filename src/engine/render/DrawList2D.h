// Screen-space triangles in pixels (origin bottom-left), filled by the interface each frame and
// drawn over the 3D scene in submission order.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace ob {

class Texture;

struct OverlayVertex {
    Vector2 position{0, 0};
    Vector2 uv{0, 0};
    Color color = Color::white();
};

struct OverlayCommand {
    const Texture* texture = nullptr; // null draws flat colour
    bool additive = false;
    bool alphaTexture = false; // the texture's single channel is coverage (glyph atlases)
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class DrawList2D {
public:
    DrawList2D();
    void clear();
    // Appends triangles; consecutive calls with the same texture and blend share one command.
    // A quad's corners go around it (bottom-left, bottom-right, top-right, top-left, or the
    // reverse); the overlay is not culled; a quad of no opacity is left out. Triangle indices are
    // relative to `vertices`.
    void addQuad(const Vector2 corners[4], const Vector2 uvs[4], const Color& color, const Texture* texture,
                 bool additive = false, bool alphaTexture = false);
    void addTriangles(const OverlayVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                      std::size_t indexCount, const Texture* texture, bool additive = false,
                      bool alphaTexture = false);
    // Appends everything of another list after this one's, in its order.
    void append(const DrawList2D& other);

    const std::vector<OverlayVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<OverlayCommand>& commands() const { return commands_; }

private:
    OverlayCommand& commandFor(const Texture* texture, bool additive, bool alphaTexture);

    std::vector<OverlayVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<OverlayCommand> commands_;
};

} // namespace ob
