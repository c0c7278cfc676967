// Collects what is to be drawn each frame and hands it to a backend; without a backend
// (headless) nothing is drawn but every component works the same.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ob {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class PostProcessing;

struct RenderFrame {
    const Camera* camera = nullptr;
    const std::vector<MeshRenderer*>* renderers = nullptr; // sorted by material
    const std::vector<Light*>* lights = nullptr;
    const std::vector<ParticleSystem*>* particles = nullptr;
    const PostProcessing* postProcessing = nullptr;
    const DrawList2D* overlay = nullptr;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void drawFrame(const RenderFrame& frame) = 0;
    // Reads the last drawn frame as RGBA rows from the bottom; false when impossible.
    virtual bool readPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) = 0;
};

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The render system of the running engine, or null.
    static RenderSystem* instance() { return instance_; }

    void setBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }

    void addRenderer(MeshRenderer& renderer);
    void removeRenderer(MeshRenderer& renderer);
    void addParticles(ParticleSystem& particles);
    void removeParticles(ParticleSystem& particles);
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // The interface draws into this during its own render stage, before the frame is drawn.
    DrawList2D& overlay() { return overlay_; }

    void render() override;
    void frameEnd() override;

    // Writes the last drawn frame to a PNG file; false (with a log line) when impossible.
    bool saveScreenshot(const std::string& path);

private:
    static inline RenderSystem* instance_ = nullptr;
    RenderBackend* backend_ = nullptr;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Camera*> cameras_;
    DrawList2D overlay_;
    bool renderersDirty_ = false;
};

} // namespace ob
