// Draws the 2D overlay (DrawList2D) in pixels over the finished 3D image, in submission order.
// Consecutive commands with the same blend are drawn together as long as they need at most one
// colour texture and one coverage texture between them: an interface alternating flat panels,
// icons and text is then a handful of draws instead of one per change. Each draw uses the program
// that samples only the textures its commands need, and flat opaque draws skip blending.
#pragma once

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"

#include <string>
#include <vector>

namespace ob {
class DrawList2D;
class Texture;
} // namespace ob

namespace ob::gl {

class GlResourceCache;
struct GlFrameStatistics;

class GlOverlayRenderer {
public:
    GlOverlayRenderer();
    ~GlOverlayRenderer();
    GlOverlayRenderer(const GlOverlayRenderer&) = delete;
    GlOverlayRenderer& operator=(const GlOverlayRenderer&) = delete;

    bool build(bool openGlEs, std::string& error);
    void draw(const DrawList2D& list, int width, int height, GlResourceCache& cache,
              GlFrameStatistics& statistics);

private:
    struct Batch {
        const Texture* colorTexture = nullptr;
        const Texture* coverageTexture = nullptr;
        bool additive = false;
        bool opaque = true; // flat, not added and every vertex fully opaque: no blending needed
        unsigned modes = 0; // a bit per Mode among its commands
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // Splits the list into batches and marks every vertex with the way it is textured.
    void batch(const DrawList2D& list);

    // Indexed by the textures sampled: 1 the colour texture, 2 the coverage texture, 3 both (with
    // the per-vertex mode), 0 none.
    struct Program {
        GlProgram program;
        GLint pixelToClip = -1;
    };
    Program programs_[4];
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, modeBuffer_ = 0;
    std::size_t vertexBytes_ = 0, indexBytes_ = 0, modeBytes_ = 0;
    std::vector<float> modes_;
    std::vector<Batch> batches_;
};

} // namespace ob::gl
