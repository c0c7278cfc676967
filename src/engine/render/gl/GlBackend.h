// The OpenGL 3.3 core / OpenGL ES 3.0 render backend: a forward renderer that draws a RenderFrame,
// post-processes the 3D image, draws the overlay, into the window or into an offscreen target.
#pragma once

#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlFrameStatistics.h"

#include <memory>
#include <string>

namespace ob::gl {

class GlOverlayRenderer;
class GlParticleRenderer;
class GlPostProcess;
class GlRenderTarget;
class GlResourceCache;
class GlSurfaceRenderer;

class GlBackend : public RenderBackend {
public:
    // Needs a current context (Window::create makes one). Null, with `error` saying why, when a
    // shader does not build; the app then reports it and runs headless or exits.
    static std::unique_ptr<GlBackend> create(std::string& error);
    // Must be destroyed while its context is still current, before the window.
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    void drawFrame(const RenderFrame& frame) override;
    // A frame drawn into the window can be read until the window swaps; an offscreen frame until
    // the next frame is drawn.
    bool readPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override;

    // Draws each frame into the window's framebuffer (on by default), for the window to swap.
    // Offscreen users turn it off: their frames stay in an offscreen target.
    void setPresentToWindow(bool present) { presentToWindow_ = present; }
    // For the program's only backend: art that allows it lets its CPU copies go once uploaded
    // (GlResourceCache::setReleaseUploadedCopies).
    void setReleaseUploadedCopies(bool release);
    bool openGlEs() const { return openGlEs_; }
    const GlFrameStatistics& statistics() const { return statistics_; }

private:
    GlBackend();
    bool build(std::string& error);
    void clearScene(const Color& color);
    void drawScene(const RenderFrame& frame, const Camera& camera, int frameWidth, int frameHeight,
                   int sceneWidth, int sceneHeight);

    std::unique_ptr<GlResourceCache> cache_;
    std::unique_ptr<GlSurfaceRenderer> surfaces_;
    std::unique_ptr<GlParticleRenderer> particles_;
    std::unique_ptr<GlOverlayRenderer> overlay_;
    std::unique_ptr<GlPostProcess> post_;
    std::unique_ptr<GlRenderTarget> scene_;
    // The finished frame of an offscreen frame whose scene was graded or stretched.
    std::unique_ptr<GlRenderTarget> finished_;
    struct DrawnFrame {
        bool drawn = false;
        unsigned framebuffer = 0; // 0: the window
        int width = 0, height = 0;
    };
    DrawnFrame lastFrame_;
    GlFrameStatistics statistics_;
    bool presentToWindow_ = true;
    bool openGlEs_ = false;
};

} // namespace ob::gl
