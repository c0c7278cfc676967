// Material shorthands, so set-up code names a look instead of repeating property writes. Each
// call makes a new material: callers that share one keep the pointer.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

namespace ob {
class Texture;
}

namespace ob::art {

class Materials {
public:
    // Lit by the scene's lights; vertex colours times `tint`, plus a glow of `emission`.
    static std::shared_ptr<Material> lit(const Color& tint = Color::white(),
                                         const Color& emission = Color::black());
    // Vertex colours times `tint`, no lighting.
    static std::shared_ptr<Material> unlit(const Color& tint = Color::white());
    // Added onto the frame (flames, beams, sparks); black adds nothing.
    static std::shared_ptr<Material> additive(const Color& tint = Color::white(),
                                              std::shared_ptr<const Texture> texture = nullptr);
    // Lit and alpha-blended; the tint's alpha is the opacity.
    static std::shared_ptr<Material> transparent(const Color& tint,
                                                 std::shared_ptr<const Texture> texture = nullptr);
    // A fresnel shell tinted by `tint` ("mainColor").
    static std::shared_ptr<Material> shield(const Color& tint);
    // The planet surface at `progress` 0..8 (0 barren, 8 green).
    static std::shared_ptr<Material> planet(float progress = 0);
};

} // namespace ob::art
