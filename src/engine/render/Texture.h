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
    // Empty once released to the backend (see allowReleaseAfterUpload).
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Writable pixels; call markChanged() afterwards so the backend uploads them again. Not for a
    // texture that may be released.
    std::vector<std::uint8_t>& editPixels() { return pixels_; }
    void markChanged() { ++version_; }
    unsigned version() const { return version_; }

    // For art made once that lives as long as the program and is never read back or edited: a
    // backend that is the program's only one may free the pixels once it holds its own copy.
    void allowReleaseAfterUpload() { releasable_ = true; }
    bool releasableAfterUpload() const { return releasable_; }
    bool released() const { return released_; }
    // Called by the backend after its upload.
    void releasePixels() const;

    // Backend bookkeeping (an opaque handle and the version it holds).
    mutable std::uintptr_t backendHandle = 0;
    mutable unsigned backendVersion = 0;

private:
    int width_;
    int height_;
    Format format_;
    bool filtered_;
    // Mutable for releasePixels(), the backend's bookkeeping like its handle.
    mutable std::vector<std::uint8_t> pixels_;
    unsigned version_ = 1;
    bool releasable_ = false;
    mutable bool released_ = false;
};

} // namespace ob
