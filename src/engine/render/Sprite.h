// A picture for interface images: a rectangle of a texture.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

#include <memory>

namespace ob {

// Pairs a shared texture with the part of it to show, in texture coordinates; the default
// rectangle covers the whole texture.
struct UvRect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Sprite : public Resource {
public:
    Sprite(std::shared_ptr<const Texture> texture, UvRect uv = {}) : texture_(std::move(texture)), uv_(uv) {}

    const Texture* texture() const { return texture_.get(); }
    const std::shared_ptr<const Texture>& sharedTexture() const { return texture_; }
    UvRect uv() const { return uv_; }

private:
    // Shared ownership keeps the texture alive while a sprite refers to it.
    std::shared_ptr<const Texture> texture_;
    UvRect uv_;
};

} // namespace ob
