// Collects the live renderers, particles and cameras, keeps the renderers in draw order (sorted only
// when something changed) and hands one RenderFrame per frame to the backend.
#include "engine/render/RenderSystem.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <stb_image_write.h>
#include <tuple>

namespace ob {

namespace {

template <class T> void addOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T> bool removeFrom(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Draw order: pass, then the material's queue, then material and mesh, so that equal materials and
// repeated meshes end up next to each other and can be drawn together.
auto drawKey(const MeshRenderer* r) {
    const Material* m = r->sharedMaterial();
    const bool drawable = m && r->mesh;
    return std::make_tuple(!drawable, m ? static_cast<int>(m->pass()) : 0, m ? m->renderQueue : 0,
                           reinterpret_cast<std::uintptr_t>(m),
                           reinterpret_cast<std::uintptr_t>(r->mesh.get()),
                           reinterpret_cast<std::uintptr_t>(r));
}

bool drawsBefore(const MeshRenderer* a, const MeshRenderer* b) {
    return drawKey(a) < drawKey(b);
}

bool particlesBefore(const ParticleSystem* a, const ParticleSystem* b) {
    return std::make_tuple(reinterpret_cast<std::uintptr_t>(a->material.get()),
                           reinterpret_cast<std::uintptr_t>(a)) <
           std::make_tuple(reinterpret_cast<std::uintptr_t>(b->material.get()),
                           reinterpret_cast<std::uintptr_t>(b));
}

} // namespace

RenderSystem::RenderSystem() {
    if (instance_)
        Log::warning("A second RenderSystem was created while one exists; the newest one is used.");
    instance_ = this;
    renderers_.reserve(1024);
    particles_.reserve(128);
    cameras_.reserve(8);
    // Components that went live before this system existed register now.
    if (Engine* engine = Engine::current())
        if (Scene* scene = engine->activeScene()) adoptLiveComponents(*scene);
}

RenderSystem::~RenderSystem() {
    if (instance_ == this) instance_ = nullptr;
    // The engine must not call a system that no longer exists.
    if (Engine* engine = Engine::current()) engine->removeSystem(*this);
}

void RenderSystem::adoptLiveComponents(Scene& scene) {
    std::vector<MeshRenderer*> renderers;
    scene.findComponents(renderers);
    for (MeshRenderer* r : renderers)
        if (r->isActiveAndEnabled()) addRenderer(*r);
    std::vector<ParticleSystem*> particles;
    scene.findComponents(particles);
    for (ParticleSystem* p : particles)
        if (p->isActiveAndEnabled()) addParticles(*p);
    for (Camera* c : Camera::allCameras())
        addCamera(*c);
}

void RenderSystem::addRenderer(MeshRenderer& renderer) {
    addOnce(renderers_, &renderer);
    renderersDirty_ = true;
}

void RenderSystem::removeRenderer(MeshRenderer& renderer) {
    // Removal keeps the remaining order sorted, so no new sort is needed.
    removeFrom(renderers_, &renderer);
}

// Pooled effects come and go all the time: each goes straight to its place in the order.
void RenderSystem::addParticles(ParticleSystem& particles) {
    if (particles.listedIn_ == serial_) return;
    particles_.insert(std::upper_bound(particles_.begin(), particles_.end(), &particles, particlesBefore),
                      &particles);
    particles.listedIn_ = serial_;
}

void RenderSystem::removeParticles(ParticleSystem& particles) {
    if (particles.listedIn_ != serial_) return;
    particles.listedIn_ = 0;
    // Found where the order puts it, unless a material was swapped since the list was sorted.
    auto it = std::lower_bound(particles_.begin(), particles_.end(), &particles, particlesBefore);
    if (it == particles_.end() || *it != &particles)
        it = std::find(particles_.begin(), particles_.end(), &particles);
    if (it != particles_.end()) particles_.erase(it);
}

void RenderSystem::addCamera(Camera& camera) {
    addOnce(cameras_, &camera);
}

void RenderSystem::removeCamera(Camera& camera) {
    removeFrom(cameras_, &camera);
}

void RenderSystem::sortIfChanged() {
    // A renderer's mesh is a plain field and may be swapped without notice; an in-order check is a
    // cheap linear pass that catches it.
    if (renderersDirty_ || !std::is_sorted(renderers_.begin(), renderers_.end(), drawsBefore)) {
        std::sort(renderers_.begin(), renderers_.end(), drawsBefore);
        ++sortCount_;
    }
    renderersDirty_ = false;
    // A system's material is a plain field too.
    if (!std::is_sorted(particles_.begin(), particles_.end(), particlesBefore))
        std::sort(particles_.begin(), particles_.end(), particlesBefore);
}

const Camera* RenderSystem::frameCamera() const {
    if (Camera* main = Camera::main()) return main;
    for (const Camera* c : cameras_)
        if (!c->isBeingDestroyed()) return c;
    return nullptr;
}

void RenderSystem::render() {
    // Headless, the order is left until a backend draws; the dirty flags keep what changed.
    if (!backend_) return;
    sortIfChanged();
    RenderFrame frame;
    frame.camera = frameCamera();
    frame.renderers = &renderers_;
    frame.lights = &Light::active();
    frame.particles = &particles_;
    frame.postProcessing = PostProcessing::active();
    frame.overlay = &overlay_;
    frame.ambient = ambientLight;
    frame.width = Screen::width();
    frame.height = Screen::height();
    frame.sceneScale = sceneScale();
    backend_->drawFrame(frame);
}

void RenderSystem::setSceneScaleSetting(float setting) {
    const float smallest = RenderScaleController::kSteps.back();
    const float held = setting > 0 ? std::clamp(setting, smallest, 1.f) : kAutomaticSceneScale;
    // Back to automatic, it starts again from every pixel: the held scale says nothing of the frame times.
    if (held == kAutomaticSceneScale && sceneScaleSetting_ != kAutomaticSceneScale) automaticScale_.reset();
    sceneScaleSetting_ = held;
}

float RenderSystem::sceneScale() const {
    return sceneScaleSetting_ == kAutomaticSceneScale ? automaticScale_.scale() : sceneScaleSetting_;
}

void RenderSystem::recordFrameTime(float interval, float work, float aim) {
    if (sceneScaleSetting_ == kAutomaticSceneScale) automaticScale_.recordFrame(interval, work, aim);
}

void RenderSystem::frameEnd() {
    overlay_.clear();
}

void RenderSystem::sceneLoaded(Scene&) {
    // The frame that loaded the scene ran long for a reason that does not last.
    automaticScale_.settle();
}

bool RenderSystem::readScreen(int& width, int& height, std::vector<std::uint8_t>& rgba,
                              std::string& problem) {
    if (!backend_) {
        problem = "nothing is drawn without a window (headless run)";
        return false;
    }
    if (!backend_->readPixels(width, height, rgba) || width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        problem = "no frame has been drawn yet";
        return false;
    }
    return true;
}

bool RenderSystem::saveScreenshot(const std::string& path) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bottomUp;
    std::string problem;
    if (readScreen(width, height, bottomUp, problem)) {
        // PNG rows run from the top; the backend's from the bottom. Screenshots are opaque.
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        std::vector<std::uint8_t> rgba(stride * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            std::copy_n(bottomUp.begin() +
                            static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(height - 1 - y)),
                        stride,
                        rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)));
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
        AtomicFile file(path);
        // Every block the encoder hands over goes through the file's checked writes.
        const auto write = [](void* context, void* data, int size) {
            static_cast<AtomicFile*>(context)->write(data, static_cast<std::size_t>(size));
        };
        const bool encoded = !file.failed() && stbi_write_png_to_func(write, &file, width, height, 4,
                                                                      rgba.data(), width * 4) != 0;
        if (encoded && file.commit()) {
            Log::info("Screenshot saved to \"" + path + "\".");
            return true;
        }
        problem = file.failed() ? file.error() : "the picture could not be encoded";
    }
    Log::error("Screenshot \"" + path + "\" not saved: " + problem + ".");
    return false;
}

} // namespace ob
