// Draws the mesh renderers of a frame: culled against the view, grouped by material and mesh so
// that repeated meshes are one instanced draw, transparent ones sorted back to front.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <epoxy/gl.h>
#include <string>
#include <vector>

namespace ob {
class Camera;
class Mesh;
class MeshRenderer;
struct RenderFrame;
} // namespace ob

namespace ob::gl {

class GlResourceCache;
struct GlFrameStatistics;

class GlSurfaceRenderer {
public:
    GlSurfaceRenderer();
    ~GlSurfaceRenderer();
    GlSurfaceRenderer(const GlSurfaceRenderer&) = delete;
    GlSurfaceRenderer& operator=(const GlSurfaceRenderer&) = delete;

    bool build(bool openGlEs, std::string& error);

    // Culls and orders this frame's renderers and uploads their placements in one buffer. The
    // renderers must come sorted by pass first, as the render system keeps them.
    void prepare(const RenderFrame& frame, const Camera& camera, const Matrix4& viewProjection);
    void drawPass(RenderPass pass, GlResourceCache& cache, GlFrameStatistics& statistics);
    // Renderers left out by prepare() because they are outside the view.
    int culled() const { return culled_; }

private:
    struct Item {
        const Material* material;
        const Mesh* mesh;
        float distance;
        Matrix4 model;
    };
    struct Program {
        GlProgram program;
        GLint viewProjection = -1, cameraPosition = -1, ambient = -1, lightCount = -1, lightPosition = -1,
              lightColor = -1, mainColor = -1, emission = -1, progress = -1, texture = -1, textureMode = -1;
        long preparedFrame = -1;
    };
    static constexpr int kMaxLights = 8;
    static constexpr int kKinds = 7;

    // Each kind comes in two variants: without and with a texture.
    Program& useProgram(ShaderKind kind, bool textured);
    void setMaterial(Program& program, const Material& material, GlResourceCache& cache);

    std::array<Program, kKinds * 2> programs_;
    std::vector<Item> items_;
    std::vector<Matrix4> instances_;
    std::array<std::size_t, 5> passStart_{}; // items of pass p are [passStart_[p], passStart_[p + 1])
    GLuint instanceBuffer_ = 0;
    std::size_t instanceBytes_ = 0;

    Matrix4 viewProjection_{1.f};
    Vector3 cameraPosition_{0, 0, 0};
    Vector3 ambient_{0, 0, 0};
    std::array<float, kMaxLights * 4> lightPositions_{};
    std::array<float, kMaxLights * 4> lightColors_{};
    int lightCount_ = 0;
    int culled_ = 0;
    long frame_ = 0;
};

} // namespace ob::gl
