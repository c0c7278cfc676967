// A hidden window and GL backend shared by every test of one program that draws real frames, and
// the pixels of the last frame read back. Without a display or a context the tests skip, with the
// reason saying how to get one.
#pragma once

#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ob::test {

struct Pixel {
    int r, g, b;
    int sum() const { return r + g + b; }
    bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p);

class GlTestContext {
public:
    // One context per size and flavour for the whole program; the first call opens it.
    static GlTestContext& shared(int width, int height, bool openGlEs = false);

    ~GlTestContext();
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    // Empty when the context is usable; otherwise why the tests skip.
    std::string skipReason;
    // Set when the window opened but the backend's shaders did not build: a failure, not a skip.
    std::string buildError;
    std::unique_ptr<Window> window;
    std::unique_ptr<gl::GlBackend> backend;

private:
    GlTestContext(int width, int height, bool openGlEs);
};

// The RGBA pixels of the last frame, top row first.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    bool read(gl::GlBackend& backend) { return backend.readPixels(width, height, rgba); }
    Pixel at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

} // namespace ob::test
