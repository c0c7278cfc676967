// Bloom and colour grading: the scene image is thresholded at a quarter of the output's size,
// blurred down to an eighth, then added back and graded into the output framebuffer. A scene drawn
// with fewer pixels than the output is stretched over it by the grade, or by a plain stretch when
// nothing is graded.
#pragma once

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderTarget.h"

#include <string>

namespace ob {
class PostProcessing;
}

namespace ob::gl {

struct GlFrameStatistics;

class GlPostProcess {
public:
    GlPostProcess() = default;
    ~GlPostProcess();
    GlPostProcess(const GlPostProcess&) = delete;
    GlPostProcess& operator=(const GlPostProcess&) = delete;

    bool build(bool openGlEs, std::string& error);
    // Grades `scene` into `outputFramebuffer` (0 is the window) of the given size, the scene's or
    // larger. The glow is sized from the output, so that it looks the same at any scale of the scene.
    void apply(const GlRenderTarget& scene, const PostProcessing& settings, GLuint outputFramebuffer,
               int outputWidth, int outputHeight, GlFrameStatistics& statistics);
    // Stretches `scene` over the whole output, filtered, unchanged otherwise.
    void stretch(const GlRenderTarget& scene, GLuint outputFramebuffer, int outputWidth, int outputHeight,
                 GlFrameStatistics& statistics);

private:
    void fullScreen(GlFrameStatistics& statistics);
    void beginPasses();
    void endPasses();

    GlProgram bright_, blur_, grade_, stretch_;
    GLint brightSource_ = -1, brightTexel_ = -1, brightThreshold_ = -1;
    GLint blurSource_ = -1, blurStep_ = -1;
    GLint gradeScene_ = -1, gradeBloom_ = -1, gradeIntensity_ = -1, gradeExposure_ = -1, gradeContrast_ = -1,
          gradeSaturation_ = -1, gradeTint_ = -1, gradeVignette_ = -1, gradeStretched_ = -1;
    GLint stretchSource_ = -1;
    GLuint emptyVertexArray_ = 0;
    // The thresholded quarter-size image, its horizontal blur at an eighth of the width, and the
    // finished glow at an eighth of the size.
    GlRenderTarget brightImage_, blurredAcross_, glow_;
};

} // namespace ob::gl
