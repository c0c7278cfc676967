// Draws the mesh renderers of a frame: culled against the view, grouped by material and mesh so
// that repeated meshes are one instanced draw, transparent ones sorted back to front.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <memory>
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
    // Lights that take part in a frame: the first ones enabled, of either type.
    static constexpr int kMaxLights = 8;

    GlSurfaceRenderer();
    ~GlSurfaceRenderer();
    GlSurfaceRenderer(const GlSurfaceRenderer&) = delete;
    GlSurfaceRenderer& operator=(const GlSurfaceRenderer&) = delete;

    // Builds the lit program for one or two directional lights, so that a context that cannot
    // build the surface shader is reported at start-up; every other kind, texturing and light
    // set-up is built when first drawn (a failure then is logged once and those surfaces are
    // skipped).
    bool build(bool openGlEs, std::string& error);

    // Culls and orders this frame's renderers and uploads their placements in one buffer. The
    // renderers must come sorted by pass first, as the render system keeps them.
    void prepare(const RenderFrame& frame, const Camera& camera, const Matrix4& viewProjection);
    void drawPass(RenderPass pass, GlResourceCache& cache, GlFrameStatistics& statistics);
    // Renderers left out by prepare() because they are outside the view.
    int culled() const { return culled_; }
    // Programs built so far (one per shader source, texturing and light set-up drawn; kinds that
    // differ only in blending share one).
    std::size_t programCount() const { return programs_.size(); }

private:
    struct Item {
        const Material* material;
        const Mesh* mesh;
        float distance;
        Matrix4 model;
    };
    struct Program {
        ShaderKind kind = ShaderKind::Lit;
        bool textured = false;
        int directionalLights = 0, pointLights = 0;
        GlProgram program;
        GLint viewProjection = -1, cameraPosition = -1, ambient = -1, directionalDirection = -1,
              directionalColor = -1, pointPosition = -1, pointColor = -1, mainColor = -1, emission = -1,
              progress = -1, texture = -1, textureMode = -1;
        long preparedFrame = -1;
    };

    // The program for a kind under this frame's lights, built on first use; null if it does not
    // build (logged once).
    Program* useProgram(ShaderKind kind, bool textured);
    Program* buildProgram(ShaderKind kind, bool textured, int directionalLights, int pointLights,
                          std::string& error);
    void setMaterial(Program& program, const Material& material, GlResourceCache& cache);

    bool openGlEs_ = false;
    // Few in practice (a handful of kinds times the light set-ups a game goes through); searched
    // in order, and kept for the backend's life so that returning to a set-up costs nothing.
    std::vector<std::unique_ptr<Program>> programs_;
    bool reportedBuildFailure_ = false;
    std::vector<Item> items_;
    std::vector<Matrix4> instances_;
    std::array<std::size_t, 5> passStart_{}; // items of pass p are [passStart_[p], passStart_[p + 1])
    GLuint instanceBuffer_ = 0;
    std::size_t instanceBytes_ = 0;

    Matrix4 viewProjection_{1.f};
    Vector3 cameraPosition_{0, 0, 0};
    Vector3 ambient_{0, 0, 0};
    // Directional and point lights apart: a directional light needs neither a distance nor a
    // fall-off, which is most of a point light's cost per vertex.
    std::array<Vector3, kMaxLights> directionalDirections_{};
    std::array<Vector3, kMaxLights> directionalColors_{};
    std::array<Vector4, kMaxLights> pointPositions_{}; // xyz position, w range
    std::array<Vector3, kMaxLights> pointColors_{};
    int directionalCount_ = 0;
    int pointCount_ = 0;
    int culled_ = 0;
    long frame_ = 0;
};

} // namespace ob::gl
