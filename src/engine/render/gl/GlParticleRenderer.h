// Draws every particle system of a frame as camera-facing quads, one instance per particle, one
// draw per run of systems sharing a material.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"

#include <string>
#include <vector>

namespace ob {
class Camera;
class ParticleSystem;
} // namespace ob

namespace ob::gl {

class GlResourceCache;
struct GlFrameStatistics;

class GlParticleRenderer {
public:
    GlParticleRenderer();
    ~GlParticleRenderer();
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    bool build(bool openGlEs, std::string& error);
    void draw(const std::vector<ParticleSystem*>& systems, const Camera& camera,
              const Matrix4& viewProjection, GlResourceCache& cache, GlFrameStatistics& statistics);

private:
    struct Instance {
        Vector4 centerSize;
        Vector4 color;
    };
    struct Run {
        const ParticleSystem* system; // the first system of the run; its material is the run's
        std::size_t first;
        std::size_t count;
    };

    GlProgram program_;
    GLint viewProjection_ = -1, cameraRight_ = -1, cameraUp_ = -1, mainColor_ = -1, emission_ = -1,
          texture_ = -1, textureMode_ = -1;
    GLuint vertexArray_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    std::size_t instanceBytes_ = 0;
    std::vector<Instance> instances_;
    std::vector<Run> runs_;
};

} // namespace ob::gl
