// One frame: the 3D passes (opaque, transparent, additive, particles, world interface), the
// post-processing grade when a PostProcessing is live, then the overlay on top. Presented frames go
// straight into the window: without post-processing the scene itself is drawn there, with it the
// grade writes there, so no full-screen copy is made. Offscreen frames stay in a target that can
// be read back at any time.
#include "engine/render/gl/GlBackend.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlOverlayRenderer.h"
#include "engine/render/gl/GlParticleRenderer.h"
#include "engine/render/gl/GlPostProcess.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlSurfaceRenderer.h"

#include <algorithm>
#include <cmath>

namespace ob::gl {

GlBackend::GlBackend() = default;

GlBackend::~GlBackend() = default;

std::unique_ptr<GlBackend> GlBackend::create(std::string& error) {
    std::unique_ptr<GlBackend> backend(new GlBackend());
    if (!backend->build(error)) {
        error = "The renderer cannot start: " + error;
        return nullptr;
    }
    return backend;
}

bool GlBackend::build(std::string& error) {
    openGlEs_ = !contextIsDesktopGl();
    cache_ = std::make_unique<GlResourceCache>();
    surfaces_ = std::make_unique<GlSurfaceRenderer>();
    particles_ = std::make_unique<GlParticleRenderer>();
    overlay_ = std::make_unique<GlOverlayRenderer>();
    post_ = std::make_unique<GlPostProcess>();
    scene_ = std::make_unique<GlRenderTarget>();
    finished_ = std::make_unique<GlRenderTarget>();
    if (!surfaces_->build(openGlEs_, error) || !particles_->build(openGlEs_, error) ||
        !overlay_->build(openGlEs_, error) || !post_->build(openGlEs_, error))
        return false;
    // Front faces wind clockwise as seen from the front in the left-handed world.
    glFrontFace(GL_CW);
    return true;
}

void GlBackend::setReleaseUploadedCopies(bool release) {
    cache_->setReleaseUploadedCopies(release);
}

namespace {

// The scene's size in pixels: `scale` of the frame's along each axis, at least one pixel.
int scaledSize(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

} // namespace

void GlBackend::drawFrame(const RenderFrame& frame) {
    statistics_ = {};
    const int width = frame.width > 0 ? frame.width : Screen::width();
    const int height = frame.height > 0 ? frame.height : Screen::height();
    const float scale = frame.sceneScale > 0 && frame.sceneScale < 1 ? frame.sceneScale : 1.f;
    const int sceneWidth = scaledSize(width, scale), sceneHeight = scaledSize(height, scale);
    const bool scaled = sceneWidth != width || sceneHeight != height;
    const bool grading = frame.postProcessing != nullptr;
    // Grading reads the scene back, and a scaled scene is stretched over the frame afterwards: both
    // need the scene in a texture. Otherwise the scene goes where the frame ends up.
    const bool sceneIsFrame = !grading && !scaled;
    if (presentToWindow_ && sceneIsFrame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    } else {
        scene_->ensure(sceneWidth, sceneHeight, true);
        scene_->bind();
    }
    statistics_.scenePixels = static_cast<long>(sceneWidth) * sceneHeight;
    if (frame.camera)
        drawScene(frame, *frame.camera, width, height, sceneWidth, sceneHeight);
    else
        clearScene(Color::black());

    GLuint output = 0;
    if (!presentToWindow_) {
        if (!sceneIsFrame) finished_->ensure(width, height, false);
        output = sceneIsFrame ? scene_->framebuffer() : finished_->framebuffer();
    }
    if (grading)
        post_->apply(*scene_, *frame.postProcessing, output, width, height, statistics_);
    else if (scaled)
        post_->stretch(*scene_, output, width, height, statistics_);
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, width, height);
    if (frame.overlay) overlay_->draw(*frame.overlay, width, height, *cache_, statistics_);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    lastFrame_ = {true, output, width, height};
    cache_->endFrame();
}

void GlBackend::clearScene(const Color& color) {
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The 3D passes into the bound target of the scene's size: the camera's rectangle, in the frame's
// pixels, shrinks with the scene along each axis.
void GlBackend::drawScene(const RenderFrame& frame, const Camera& camera, int frameWidth, int frameHeight,
                          int sceneWidth, int sceneHeight) {
    const float scaleX = static_cast<float>(sceneWidth) / static_cast<float>(frameWidth);
    const float scaleY = static_cast<float>(sceneHeight) / static_cast<float>(frameHeight);
    const Rect r = camera.pixelRect();
    // Whole pixels, down, as GL takes them; a hair under a whole one is rounding of the scale.
    const auto pixels = [](float v) { return static_cast<GLint>(std::floor(v + 1e-3f)); };
    const GLint x = pixels(r.x * scaleX), y = pixels(r.y * scaleY);
    const GLsizei w = pixels(r.width * scaleX), h = pixels(r.height * scaleY);
    const bool fullView = x <= 0 && y <= 0 && w >= sceneWidth && h >= sceneHeight;
    const Color clear = camera.clearColor;
    clearScene(fullView ? clear : Color::black());
    glViewport(x, y, w, h);
    if (!fullView) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glClearColor(clear.r, clear.g, clear.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Matrix4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    surfaces_->prepare(frame, camera, viewProjection);
    statistics_.culled = surfaces_->culled();
    surfaces_->drawPass(RenderPass::Opaque, *cache_, statistics_);
    surfaces_->drawPass(RenderPass::Transparent, *cache_, statistics_);
    surfaces_->drawPass(RenderPass::Additive, *cache_, statistics_);
    if (frame.particles) particles_->draw(*frame.particles, camera, viewProjection, *cache_, statistics_);
    surfaces_->drawPass(RenderPass::Interface, *cache_, statistics_);
    glDisable(GL_SCISSOR_TEST);
}

bool GlBackend::readPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    if (!lastFrame_.drawn) return false;
    width = lastFrame_.width;
    height = lastFrame_.height;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    while (glGetError() != GL_NO_ERROR) {
    }
    // The window's frame is in its back buffer, which is what framebuffer 0 reads by default.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, lastFrame_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

} // namespace ob::gl
