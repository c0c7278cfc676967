// Straight-alpha "over" compositing in floats; coverage comes from the signed distance at each
// pixel centre, which gives a one-pixel antialiased edge at any size.
#include "art/SpriteCanvas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace ob::art {

// Sizes below 1 are raised to 1, so pixel() and aspect() never divide by zero. pixels_ is sized
// from width_ and height_, so both must stay declared before it. The alpha of `bleed` is ignored:
// empty pixels start at 0.
SpriteCanvas::SpriteCanvas(int width, int height, const Color& bleed)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color{bleed.r, bleed.g, bleed.b, 0}) {}

// The half steps to the pixel's centre: in a 4 x 2 picture a pixel is 1 unit and the aspect 2, so
// pixel (0, 0) lies at (-1.5, -0.5).
Vector2 SpriteCanvas::point(int x, int row) const {
    const float px = pixel();
    return {(static_cast<float>(x) + 0.5f) * px - aspect(), (static_cast<float>(row) + 0.5f) * px - 1};
}

void SpriteCanvas::blend(std::size_t at, const Color& color, float coverage) {
    const float a = std::clamp(color.a * coverage, 0.f, 1.f);
    // Leaving here keeps the bleed colour of untouched pixels and keeps outA above zero for the
    // divisions below.
    if (a <= 0) return;
    Color& d = pixels_[at];
    const float outA = a + d.a * (1 - a);
    // The old colour's share of the result. Alpha 0.5 over 0.5 gives outA 0.75 and keep 0.25, so
    // the new colour weighs two thirds; over an empty pixel keep is 0 and the bleed colour
    // vanishes.
    const float keep = d.a * (1 - a);
    d.r = (color.r * a + d.r * keep) / outA;
    d.g = (color.g * a + d.g * keep) / outA;
    d.b = (color.b * a + d.b * keep) / outA;
    d.a = outA;
}

void SpriteCanvas::fill(const Field& field, const Color& color, const ShapeArea& area) {
    fill(
        field, [&](const Vector2&) { return color; }, area);
}

void SpriteCanvas::fill(const Field& field, const Paint& paint, const ShapeArea& area) {
    const float px = pixel();
    // Two pixels of margin: the antialiased edge reaches half a pixel past the shape.
    const auto first = [px](float at, int count) {
        // Clamped while still a float: the default area's 1e9 divided by a small pixel would not
        // fit an int.
        return static_cast<int>(std::clamp(std::floor(at / px) - 2.f, 0.f, static_cast<float>(count)));
    };
    const auto last = [px](float at, int count) {
        return static_cast<int>(std::clamp(std::ceil(at / px) + 2.f, 0.f, static_cast<float>(count)));
    };
    // Adding 1 and aspect() measures from the bottom and left edges, undoing the shift in point().
    const int firstRow = first(area.min.y + 1, height_), endRow = last(area.max.y + 1, height_);
    const int firstX = first(area.min.x + aspect(), width_), endX = last(area.max.x + aspect(), width_);
    for (int row = firstRow; row < endRow; ++row)
        for (int x = firstX; x < endX; ++x) {
            const Vector2 p = point(x, row);
            // On the edge coverage is 0.5; half a pixel inside it reaches 1, half a pixel outside
            // 0.
            const float coverage = std::clamp(0.5f - field(p) / px, 0.f, 1.f);
            if (coverage > 0) blend(index(x, row), paint(p), coverage);
        }
}

void SpriteCanvas::stroke(const Field& field, float width, const Color& color) {
    // The distance to the edge, less half the width, is negative only within the band, on both
    // sides of the edge.
    fill([&](const Vector2& p) { return std::abs(field(p)) - width * 0.5f; }, color);
}

void SpriteCanvas::paint(const Paint& paint) {
    for (int row = 0; row < height_; ++row)
        for (int x = 0; x < width_; ++x)
            blend(index(x, row), paint(point(x, row)), 1);
}

std::vector<std::uint8_t> SpriteCanvas::bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    auto byte = [](float v) {
        // Clamping first keeps the rounded value within 0 to 255; 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    for (const Color& c : pixels_) {
        out.push_back(byte(c.r));
        out.push_back(byte(c.g));
        out.push_back(byte(c.b));
        out.push_back(byte(c.a));
    }
    return out;
}

std::shared_ptr<Texture> SpriteCanvas::toTexture() const {
    return std::make_shared<Texture>(width_, height_, Texture::Format::Rgba8, bytes(), true);
}

} // namespace ob::art
