// Collects what is to be drawn each frame and hands it to a backend; without a backend
// (headless) nothing is drawn but every component works the same.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderScaleController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ob {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class PostProcessing;
class Scene;

struct RenderFrame {
    const Camera* camera = nullptr; // null: the frame is cleared to black and only the overlay drawn
    // Sorted by pass, render queue, material and mesh; renderers without a mesh or a material last.
    const std::vector<MeshRenderer*>* renderers = nullptr;
    const std::vector<Light*>* lights = nullptr;
    const std::vector<ParticleSystem*>* particles = nullptr; // sorted by material
    const PostProcessing* postProcessing = nullptr; // null: no post-processing this frame
    const DrawList2D* overlay = nullptr;
    Color ambient{0.3f, 0.3f, 0.34f, 1};
    int width = 0, height = 0; // the drawing surface in pixels (Screen's size)
    // The share of those pixels, along each axis, that the 3D scene and its post-processing are
    // drawn with before they are stretched over the surface; the overlay always has them all.
    float sceneScale = 1;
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

    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    // Asks for a new sort of the draw order (a renderer's material changed).
    void markRenderersChanged() { renderersDirty_ = true; }
    // How many times the draw order was sorted; it stays put while nothing changes.
    long sortCount() const { return sortCount_; }
    // The camera a frame is drawn with: the main camera, else the first live camera, else null.
    const Camera* frameCamera() const;

    // The soft light that reaches every lit surface, whatever its facing.
    Color ambientLight{0.3f, 0.3f, 0.34f, 1};

    // How the 3D scene's pixels are chosen: 0 (automatic, the default) follows the frame times given
    // to recordFrameTime(); a value from the smallest automatic step to 1 holds that scale.
    static constexpr float kAutomaticSceneScale = 0;
    void setSceneScaleSetting(float setting);
    float sceneScaleSetting() const { return sceneScaleSetting_; }
    // The scale the next frame is drawn with.
    float sceneScale() const;
    // Measured by the main loop each frame, for the automatic scale (RenderScaleController::recordFrame).
    void recordFrameTime(float interval, float work, float aim);
    const RenderScaleController& automaticScale() const { return automaticScale_; }

    // The interface draws into this during its own render stage, before the frame is drawn; it is
    // emptied at the end of every frame.
    DrawList2D& overlay() { return overlay_; }

    void render() override;
    void frameEnd() override;
    void sceneLoaded(Scene& scene) override;

    // The last drawn frame as RGBA rows from the bottom, as the backend reads them (into `rgba`'s
    // own memory where it is large enough). False, with `problem` saying why, when there is none
    // (a headless run, nothing drawn yet).
    bool readScreen(int& width, int& height, std::vector<std::uint8_t>& rgba, std::string& problem);
    // Writes the last drawn frame to a PNG file, whole or not at all. False, with an error line,
    // when that failed in any way (no frame, no space, no such folder).
    bool saveScreenshot(const std::string& path);

private:
    void adoptLiveComponents(Scene& scene);
    void sortIfChanged();

    static inline RenderSystem* instance_ = nullptr;
    static inline std::uint64_t serials_ = 0;
    // Tells this system's draw list apart from any earlier one's, even at the same address.
    const std::uint64_t serial_ = ++serials_;
    RenderBackend* backend_ = nullptr;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Camera*> cameras_;
    DrawList2D overlay_;
    bool renderersDirty_ = false;
    long sortCount_ = 0;
    float sceneScaleSetting_ = kAutomaticSceneScale;
    RenderScaleController automaticScale_;
};

} // namespace ob
