// An offscreen image to draw into: an RGBA8 colour texture with an optional depth buffer.
#pragma once

#include "engine/render/gl/GlApi.h"

namespace ob::gl {

class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // (Re)creates the buffers when the size changes; cheap when it does not.
    void ensure(int width, int height, bool withDepth);
    void bind() const;

    GLuint framebuffer() const { return framebuffer_; }
    GLuint colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool withDepth_ = false;
};

} // namespace ob::gl
