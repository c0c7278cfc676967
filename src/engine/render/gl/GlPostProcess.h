// Bloom and colour grading: the scene image is thresholded at a quarter of its size, blurred down
// to an eighth, then added back and graded into the output framebuffer.
#pragma once

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderTarget.h"

#include "engine/render/gl/GlApi.h"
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
    // Grades `scene` into `outputFramebuffer` (0 is the window), which has the scene's size.
    void apply(const GlRenderTarget& scene, const PostProcessing& settings, GLuint outputFramebuffer,
               GlFrameStatistics& statistics);

private:
    void fullScreen(GlFrameStatistics& statistics);

    GlProgram bright_, blur_, grade_;
    GLint brightSource_ = -1, brightTexel_ = -1, brightThreshold_ = -1;
    GLint blurSource_ = -1, blurStep_ = -1;
    GLint gradeScene_ = -1, gradeBloom_ = -1, gradeIntensity_ = -1, gradeExposure_ = -1, gradeContrast_ = -1,
          gradeSaturation_ = -1, gradeTint_ = -1, gradeVignette_ = -1;
    GLuint emptyVertexArray_ = 0;
    // The thresholded quarter-size image, its horizontal blur at an eighth of the width, and the
    // finished glow at an eighth of the size.
    GlRenderTarget brightImage_, blurredAcross_, glow_;
};

} // namespace ob::gl
