// Post-processing passes. The threshold keeps the detail of a quarter-size image, so that a few
// bright pixels still glow; the blur halves it again along each direction as it goes, since the
// glow is soft and the cost of a pass is in its pixels. Each pass ends in a switch of framebuffer,
// which a software renderer pays for with a flush of its threads: there are four, the least that
// keeps the look.
#include "engine/render/gl/GlPostProcess.h"

#include "engine/render/PostProcessing.h"
#include "engine/render/gl/GlFrameStatistics.h"
#include "engine/render/gl/GlShaders.h"

namespace ob::gl {

GlPostProcess::~GlPostProcess() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool GlPostProcess::build(bool openGlEs, std::string& error) {
    if (!bright_.build(fullScreenVertexShader(), brightPassFragmentShader(), "", openGlEs, error) ||
        !blur_.build(fullScreenVertexShader(), blurFragmentShader(), "", openGlEs, error) ||
        !grade_.build(fullScreenVertexShader(), gradeFragmentShader(), "", openGlEs, error) ||
        !stretch_.build(fullScreenVertexShader(), stretchFragmentShader(), "", openGlEs, error)) {
        error = "a post-processing shader does not build: " + error;
        return false;
    }
    brightSource_ = bright_.uniform("uSource");
    brightTexel_ = bright_.uniform("uSourceTexel");
    brightThreshold_ = bright_.uniform("uThreshold");
    blurSource_ = blur_.uniform("uSource");
    blurStep_ = blur_.uniform("uStep");
    gradeScene_ = grade_.uniform("uScene");
    gradeBloom_ = grade_.uniform("uBloom");
    gradeIntensity_ = grade_.uniform("uBloomIntensity");
    gradeExposure_ = grade_.uniform("uExposure");
    gradeContrast_ = grade_.uniform("uContrast");
    gradeSaturation_ = grade_.uniform("uSaturation");
    gradeTint_ = grade_.uniform("uTint");
    gradeVignette_ = grade_.uniform("uVignette");
    gradeStretched_ = grade_.uniform("uSceneStretched");
    stretchSource_ = stretch_.uniform("uSource");
    // Core profiles draw nothing without a vertex array, even one with no attributes.
    glGenVertexArrays(1, &emptyVertexArray_);
    return true;
}

void GlPostProcess::fullScreen(GlFrameStatistics& statistics) {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.drawCalls;
}

void GlPostProcess::beginPasses() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_);
    glActiveTexture(GL_TEXTURE0);
}

void GlPostProcess::endPasses() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlPostProcess::apply(const GlRenderTarget& scene, const PostProcessing& s, GLuint outputFramebuffer,
                          int w, int h, GlFrameStatistics& statistics) {
    const auto part = [](int size, int divisor) { return size / divisor > 0 ? size / divisor : 1; };
    brightImage_.ensure(part(w, 4), part(h, 4), false);
    blurredAcross_.ensure(part(w, 8), part(h, 4), false);
    glow_.ensure(part(w, 8), part(h, 8), false);
    beginPasses();

    brightImage_.bind();
    bright_.use();
    glUniform1i(brightSource_, 0);
    // The taps sit an output pixel apart whatever the scene's size: the same block of the picture.
    glUniform2f(brightTexel_, 1.f / static_cast<float>(w), 1.f / static_cast<float>(h));
    glUniform1f(brightThreshold_, s.bloomThreshold);
    glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
    fullScreen(statistics);

    // One round of a wide separable blur gives the broad glow.
    blur_.use();
    glUniform1i(blurSource_, 0);
    blurredAcross_.bind();
    glUniform2f(blurStep_, 1.f / static_cast<float>(brightImage_.width()), 0);
    glBindTexture(GL_TEXTURE_2D, brightImage_.colorTexture());
    fullScreen(statistics);
    glow_.bind();
    glUniform2f(blurStep_, 0, 1.f / static_cast<float>(blurredAcross_.height()));
    glBindTexture(GL_TEXTURE_2D, blurredAcross_.colorTexture());
    fullScreen(statistics);

    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
    glViewport(0, 0, w, h);
    grade_.use();
    glUniform1i(gradeScene_, 0);
    glUniform1i(gradeBloom_, 1);
    glUniform1i(gradeStretched_, scene.width() != w || scene.height() != h ? 1 : 0);
    glUniform1f(gradeIntensity_, s.bloomIntensity);
    glUniform1f(gradeExposure_, s.exposure);
    glUniform1f(gradeContrast_, s.contrast);
    glUniform1f(gradeSaturation_, s.saturation);
    glUniform3f(gradeTint_, s.tint.r, s.tint.g, s.tint.b);
    glUniform1f(gradeVignette_, s.vignette);
    glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow_.colorTexture());
    fullScreen(statistics);
    endPasses();
}

void GlPostProcess::stretch(const GlRenderTarget& scene, GLuint outputFramebuffer, int w, int h,
                            GlFrameStatistics& statistics) {
    beginPasses();
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
    glViewport(0, 0, w, h);
    stretch_.use();
    glUniform1i(stretchSource_, 0);
    glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
    fullScreen(statistics);
    endPasses();
}

} // namespace ob::gl
