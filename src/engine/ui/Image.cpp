// Image drawing: whole, linearly filled or swept radially, tinted by its colour and its material.
#include "engine/ui/Image.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace ob {

// Draws a sprite or flat colour into a 2D draw list, either as one quad or, for a radial fill, as
// a fan of triangles. draw() first multiplies the image's colour, its tint and the material's main
// colour, then picks the shape from fillMethod; both paths crop the texture by the same fractions
// as the rectangle. The material is the image's own copy when there is one, otherwise the shared
// one, and the copy is made only when material() is called.
Image::Image() = default;
// Defined here, where Material is a complete type, because the unique_ptr member needs that to
// delete it.
Image::~Image() = default;

// Drops the image's own copy, so references obtained from material() before this call no longer
// hold; the next material() call copies the new shared one.
void Image::setSharedMaterial(std::shared_ptr<const Material> material) {
    sharedMaterial_ = std::move(material);
    ownMaterial_.reset();
}

Material& Image::material() {
    if (!ownMaterial_) {
        if (sharedMaterial_) {
            // A copy, so that changes made through material() stay off other images with the same
            // shared material.
            ownMaterial_ = std::make_unique<Material>(*sharedMaterial_);
        } else {
            ownMaterial_ = std::make_unique<Material>(ShaderKind::Interface);
            // White is the neutral factor in draw(), so a fresh material leaves the image's colour
            // as it was.
            ownMaterial_->setColor(Color::white());
        }
    }
    return *ownMaterial_;
}

// Makes no copy, so drawing an image leaves it on the shared material; null when neither is set.
const Material* Image::activeMaterial() const {
    if (ownMaterial_) return ownMaterial_.get();
    return sharedMaterial_.get();
}

void Image::draw(DrawList2D& list, const GraphicPlacement& placement) {
    Color tinted = finalColor(color);
    bool additive = false;
    if (const Material* m = activeMaterial()) {
        if (m->hasProperty(Material::mainColorId())) {
            const Color main = m->color();
            tinted = {tinted.r * main.r, tinted.g * main.g, tinted.b * main.b, tinted.a * main.a};
        }
        additive = m->kind() == ShaderKind::Additive;
    }

    const Texture* texture = sprite ? sprite->texture() : nullptr;
    const UvRect uv = sprite ? sprite->uv() : UvRect{};
    float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;

    if (fillMethod == Radial360) {
        drawRadial(list, placement, tinted, u0, v0, u1, v1, additive);
        return;
    }

    // Fractions of the rectangle kept by a linear fill.
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    // Used by the linear fills only: with None the whole picture is drawn whatever fillAmount
    // says.
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (fillMethod == Horizontal) {
        if (amount <= 0) return;
        // Right and Top are both 1, and other values count as Left or Bottom. An amount of 0.25
        // from the right gives x0 = 0.75 and x1 = 1, the right quarter.
        if (fillOrigin == Right)
            x0 = 1 - amount;
        else
            x1 = amount;
    } else if (fillMethod == Vertical) {
        if (amount <= 0) return;
        if (fillOrigin == Top)
            y0 = 1 - amount;
        else
            y1 = amount;
    }

    const Rect& r = placement.rect;
    auto at = [&](float fx, float fy) {
        return placement.screenPoint({r.x + fx * r.width, r.y + fy * r.height});
    };
    // Takes the same fractions as at(), so a partial fill cuts the picture off instead of
    // squeezing it.
    auto uvAt = [&](float fx, float fy) { return Vector2{u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}; };
    const Vector2 corners[4] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
    const Vector2 uvs[4] = {uvAt(x0, y0), uvAt(x1, y0), uvAt(x1, y1), uvAt(x0, y1)};
    list.addQuad(corners, uvs, tinted, texture, additive);
}

void Image::drawRadial(DrawList2D& list, const GraphicPlacement& placement, const Color& tinted, float u0,
                       float v0, float u1, float v1, bool additive) {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    static constexpr float kStartAngle[4] = {-90, 0, 90, 180}; // bottom, right, top, left
    const float start = kStartAngle[std::clamp(fillOrigin, 0, 3)];
    // Angles grow anticlockwise with y up, so a clockwise sweep subtracts.
    const float turn = fillClockwise ? -1.f : 1.f;
    const float sweep = amount * 360;

    // The sweep is traced on the rectangle's border seen as a square, so each corner sits at a
    // diagonal: start point, the corners passed, end point, fanned from the centre.
    OverlayVertex vertices[7];
    // A full turn needs the centre, the start, four corners and the end: 7 vertices, hence 5
    // triangles and 15 indices.
    std::uint32_t indices[15];
    std::size_t count = 0, indexCount = 0;
    const Rect& r = placement.rect;
    auto add = [&](Vector2 square) {
        const Vector2 f = square * 0.5f + Vector2(0.5f);
        OverlayVertex& v = vertices[count++];
        v.position = placement.screenPoint({r.x + f.x * r.width, r.y + f.y * r.height});
        v.uv = {u0 + (u1 - u0) * f.x, v0 + (v1 - v0) * f.y};
        v.color = tinted;
    };
    auto border = [](float degrees) {
        const float radians = degrees * math::kDegToRad;
        const Vector2 d{std::cos(radians), std::sin(radians)};
        // Dividing by the larger component pushes the point from the circle onto the square from
        // -1 to 1: 45 degrees gives (1, 1). The larger one is at least about 0.7, so it is never
        // zero.
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    add({0, 0});
    add(border(start));
    // Sweeps start mid-edge, so corners come at 45, 135, 225 and 315 degrees. For amount 0.5 the
    // sweep is 180: corners at 45 and 135 are added, then the end point, giving three triangles.
    // The strict comparison leaves a corner that falls exactly on the end to the line after the
    // loop.
    for (float offset = 45; offset < sweep; offset += 90)
        add(border(start + turn * offset));
    add(border(start + turn * sweep));
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = i + 1;
    }
    list.addTriangles(vertices, count, indices, indexCount, sprite ? sprite->texture() : nullptr, additive);
}

} // namespace ob
