// An RGB picture in memory for the picture test: read from PNG and written to it (as small as zlib
// makes it: references live in the repository), shrunk to the size its reference is kept at, and
// compared with another picture within a stated tolerance.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace ob::test {

struct PictureDifference {
    // Pixels with a channel further from the other picture's than the tolerance, and their
    // share of all pixels (1 when the sizes differ).
    long differing = 0;
    double share = 0;
    // The largest difference of any channel, 0..255.
    int largest = 0;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height) : width_(width), height_(height), rgb_(size(width, height), 0) {}
    // From RGBA rows, bottom row first (as GL reads them); alpha is dropped.
    static Picture fromBottomUpRgba(int width, int height, const std::vector<std::uint8_t>& rgba);

    static std::optional<Picture> load(const std::filesystem::path& file);
    bool save(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return rgb_.empty(); }
    const std::uint8_t* at(int x, int y) const { return &rgb_[offset(x, y)]; }
    std::uint8_t* at(int x, int y) { return &rgb_[offset(x, y)]; }

    // Each block of factor x factor pixels becomes their average (the size must divide evenly).
    Picture shrunk(int factor) const;
    // Each channel to the nearest multiple of `step` (255 at most): the low bits of a rendered
    // picture are noise that would make its file several times larger.
    Picture rounded(int step) const;

    // A pixel differs when any of its channels is more than `channelTolerance` from the other's.
    PictureDifference compare(const Picture& other, int channelTolerance) const;
    // Black where the pictures agree; each channel's difference times `gain` elsewhere, and
    // pixels beyond the tolerance marked in full magenta, so that a developer sees where to look.
    Picture difference(const Picture& other, int channelTolerance, int gain) const;

private:
    static std::size_t size(int width, int height) {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    }
    std::vector<std::uint8_t> filteredRows() const;
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               3;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgb_; // top row first
};

} // namespace ob::test
