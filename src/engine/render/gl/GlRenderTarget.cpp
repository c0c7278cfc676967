// Offscreen targets: the scene, the graded frame and the small bloom images.
#include "engine/render/gl/GlRenderTarget.h"

namespace ob::gl {

// Owns a framebuffer with its colour texture and optional depth renderbuffer. ensure() has to run
// before bind(), which would otherwise select framebuffer 0 with an empty viewport.
GlRenderTarget::~GlRenderTarget() {
    release();
}

void GlRenderTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Cleared names make a second release harmless and force ensure() to build again.
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

void GlRenderTarget::ensure(int width, int height, bool withDepth) {
    // Clamped before the comparison, so a minimised window asking for 0 by 0 keeps reusing its 1
    // by 1 target.
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    if (framebuffer_ && width == width_ && height == height_ && withDepth == withDepth_) return;
    release();
    width_ = width;
    height_ = height;
    withDepth_ = withDepth;

    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(1, &framebuffer_);
    // The new framebuffer stays bound on return, but the viewport is untouched, so callers still
    // need bind() before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
}

void GlRenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

} // namespace ob::gl
