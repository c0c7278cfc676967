// An RGBA picture painted with signed-distance shapes and soft fields, then turned into a Texture.
// Shape space: y runs from -1 at the bottom edge to 1 at the top, x from -aspect to aspect; one
// shape unit is half the picture's height. Rows are stored bottom first, as GL samples them.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ob {
class Texture;
}

namespace ob::art {

// A rectangle of a canvas's shape space; by default all of it.
struct ShapeArea {
    Vector2 min{-1e9f, -1e9f};
    Vector2 max{1e9f, 1e9f};
};

class SpriteCanvas {
public:
    using Field = std::function<float(const Vector2&)>; // signed distance, negative inside
    using Paint = std::function<Color(const Vector2&)>;

    // `bleed` is the colour of empty pixels, so filtering at a shape's edge does not darken it.
    SpriteCanvas(int width, int height, const Color& bleed = {1, 1, 1, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // One pixel in shape units.
    float pixel() const { return 2.f / static_cast<float>(height_); }
    Vector2 point(int x, int row) const;

    // Covers the inside of `field` with `color` or `paint`, the edge antialiased over one pixel.
    // Only the pixels of `area` and a margin around it are visited: a shape that lies within
    // `area` is painted the same, in less time when it is small beside the picture.
    void fill(const Field& field, const Color& color, const ShapeArea& area = {});
    void fill(const Field& field, const Paint& paint, const ShapeArea& area = {});
    // An outline `width` wide centred on the field's edge.
    void stroke(const Field& field, float width, const Color& color);
    // Paints every pixel over what is there, with the paint's alpha (glows without edges).
    void paint(const Paint& paint);

    Color pixelAt(int x, int row) const { return pixels_[index(x, row)]; }
    // Bytes row by row from the bottom, straight (not premultiplied) colour and alpha.
    std::vector<std::uint8_t> bytes() const;
    std::shared_ptr<Texture> toTexture() const;

private:
    std::size_t index(int x, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    void blend(std::size_t at, const Color& color, float coverage);

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

} // namespace ob::art
