// CPU-side pixels: a wrong pixel count is repaired at construction so the backend never reads past the end.
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <string>

namespace ob {

// Makes the byte count match the size and format when a texture is built, and later lets the
// backend drop the bytes.
Texture::Texture(int width, int height, Format format, std::vector<std::uint8_t> pixels, bool filtered)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), format_(format), filtered_(filtered),
      pixels_(std::move(pixels)) {
    const std::size_t channels = format_ == Format::Rgba8 ? 4 : 1;
    // Uses the clamped members: a 4x2 Rgba8 texture expects 32 bytes, and a negative side gives 0.
    const std::size_t expected =
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * channels;
    if (pixels_.size() != expected) {
        Log::warning("Texture of " + std::to_string(width_) + "x" + std::to_string(height_) + " was given " +
                     std::to_string(pixels_.size()) + " bytes instead of " + std::to_string(expected) +
                     "; the missing pixels are transparent black. Pass width * height * channels bytes.");
        // Surplus bytes are cut off here too.
        pixels_.resize(expected, 0);
    }
}

void Texture::releasePixels() const {
    if (!releasable_) return;
    // Swapping with an empty temporary gives the memory back, while clear() would keep the
    // capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    released_ = true;
}

} // namespace ob
