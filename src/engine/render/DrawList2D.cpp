// The overlay's triangles, batched while they are added: a new command starts only when the texture
// or the blend changes, so a screen of widgets sharing an atlas is one draw.
#include "engine/render/DrawList2D.h"

namespace ob {

DrawList2D::DrawList2D() {
    // Room for a busy interface, so that steady frames never grow these.
    vertices_.reserve(8192);
    indices_.reserve(12288);
    commands_.reserve(256);
}

void DrawList2D::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

OverlayCommand& DrawList2D::commandFor(const Texture* texture, bool additive, bool alphaTexture) {
    if (!commands_.empty()) {
        OverlayCommand& last = commands_.back();
        if (last.texture == texture && last.additive == additive && last.alphaTexture == alphaTexture)
            return last;
    }
    OverlayCommand& command = commands_.emplace_back();
    command.texture = texture;
    command.additive = additive;
    command.alphaTexture = alphaTexture;
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    return command;
}

void DrawList2D::addQuad(const Vector2 corners[4], const Vector2 uvs[4], const Color& color,
                         const Texture* texture, bool additive, bool alphaTexture) {
    // A clear quad changes no pixel, blended or added, yet a full-screen one (a fade at rest)
    // would cost a pass over every pixel of the screen.
    if (!(color.a > 0)) return;
    OverlayCommand& command = commandFor(texture, additive, alphaTexture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], uvs[i], color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices_.push_back(base + i);
    command.indexCount += 6;
}

void DrawList2D::addTriangles(const OverlayVertex* vertices, std::size_t vertexCount,
                              const std::uint32_t* indices, std::size_t indexCount, const Texture* texture,
                              bool additive, bool alphaTexture) {
    if (vertexCount == 0 || indexCount == 0) return;
    OverlayCommand& command = commandFor(texture, additive, alphaTexture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices_.push_back(base + indices[i]);
    command.indexCount += static_cast<std::uint32_t>(indexCount);
}

void DrawList2D::append(const DrawList2D& other) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (const OverlayCommand& from : other.commands_) {
        OverlayCommand& command = commandFor(from.texture, from.additive, from.alphaTexture);
        for (std::uint32_t i = from.firstIndex; i < from.firstIndex + from.indexCount; ++i)
            indices_.push_back(base + other.indices_[i]);
        command.indexCount += from.indexCount;
    }
}

} // namespace ob
