// Pixels on the CPU side; the render backend uploads them and re-uploads after a change.
// The first row of `pixels` is sampled at v = 0 (texture coordinates do not flip rows).
#pragma once

#include "engine/core/Resources.h"

#include <cstdint>
#include <vector>

namespace ob {

class Texture : public Resource {
public:
    // Rgba8: four bytes per pixel. R8: one byte per pixel, drawn as coverage (alpha) of the
    // colour, as glyph atlases need, by every material and by the overlay.
    enum class Format { Rgba8, R8 };

    Texture(int width, int height, Format format, std::vector<std::uint8_t> pixels, bool filtered = true);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool filtered() const { return filtered_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Writable pixels; call markChanged() afterwards so the backend uploads them again.
    std::vector<std::uint8_t>& editPixels() { return pixels_; }
    void markChanged() { ++version_; }
    unsigned version() const { return version_; }

    // Backend bookkeeping (an opaque handle and the version it holds).
    mutable std::uintptr_t backendHandle = 0;
    mutable unsigned backendVersion = 0;

private:
    int width_;
    int height_;
    Format format_;
    bool filtered_;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 1;
};

} // namespace ob
