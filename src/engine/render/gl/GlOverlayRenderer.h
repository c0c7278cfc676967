// Draws the 2D overlay (DrawList2D) in pixels over the finished 3D image, command by command.
#pragma once

#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>
#include <string>

namespace ob {
class DrawList2D;
}

namespace ob::gl {

class GlResourceCache;
struct GlFrameStatistics;

class GlOverlayRenderer {
public:
    GlOverlayRenderer() = default;
    ~GlOverlayRenderer();
    GlOverlayRenderer(const GlOverlayRenderer&) = delete;
    GlOverlayRenderer& operator=(const GlOverlayRenderer&) = delete;

    bool build(bool openGlEs, std::string& error);
    void draw(const DrawList2D& list, int width, int height, GlResourceCache& cache,
              GlFrameStatistics& statistics);

private:
    GlProgram program_;
    GLint pixelToClip_ = -1, texture_ = -1, textureMode_ = -1;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t vertexBytes_ = 0, indexBytes_ = 0;
};

} // namespace ob::gl
