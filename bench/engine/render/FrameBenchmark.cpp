// The frame benchmark: 300 mesh draws of about 500 triangles (three meshes repeated), 200 particles
// and 60 overlay quads at 1280x720 in a real window, presented every frame. Reports frames per
// second and heap allocations per steady-state frame (of the whole process, driver included).
// Without a display it says so and exits 0.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "support/AllocationCounter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ob {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Faces are wound so that cross(b - a, c - a) points outwards.
void addOutward(std::vector<Vertex>& v, std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b,
                std::uint32_t c, const Vector3& centre) {
    const Vector3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (glm::dot(facing, facing) < 1e-12f) return;
    if (glm::dot(facing, (v[a].position + v[b].position + v[c].position) / 3.f - centre) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// A grid wrapped by `place(u, v)`: rows x columns x 2 triangles.
template <class Place> std::shared_ptr<Mesh> wrapped(int rows, int columns, const Color& color, Place place) {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= rows; ++i)
        for (int j = 0; j <= columns; ++j) {
            const float s = static_cast<float>(i) / static_cast<float>(rows);
            const float t = static_cast<float>(j) / static_cast<float>(columns);
            auto [position, centre] = place(s, t);
            v.push_back({position, math::normalized(position - centre), color, {t, s}});
        }
    auto at = [columns](int i, int j) { return static_cast<std::uint32_t>(i * (columns + 1) + j); };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            auto [p, centre] = place((static_cast<float>(i) + 0.5f) / static_cast<float>(rows),
                                     (static_cast<float>(j) + 0.5f) / static_cast<float>(columns));
            addOutward(v, indices, at(i, j), at(i + 1, j), at(i + 1, j + 1), centre);
            addOutward(v, indices, at(i, j), at(i + 1, j + 1), at(i, j + 1), centre);
        }
    return std::make_shared<Mesh>(std::move(v), std::move(indices));
}

std::shared_ptr<Mesh> sphere() {
    return wrapped(16, 16, {0.8f, 0.7f, 0.5f, 1}, [](float s, float t) {
        const float theta = s * math::kPi, phi = t * 2 * math::kPi;
        return std::pair{
            Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)) * 0.5f,
            Vector3(0, 0, 0)};
    });
}

std::shared_ptr<Mesh> torus() {
    return wrapped(12, 20, {0.4f, 0.8f, 1, 1}, [](float s, float t) {
        const float a = t * 2 * math::kPi, b = s * 2 * math::kPi;
        const Vector3 ring(std::cos(a) * 0.4f, 0, std::sin(a) * 0.4f);
        return std::pair{ring + (math::normalized(ring) * std::cos(b) + Vector3(0, std::sin(b), 0)) * 0.15f,
                         ring};
    });
}

std::shared_ptr<Mesh> rock() {
    return wrapped(10, 24, {0.6f, 0.55f, 0.5f, 1}, [](float s, float t) {
        const float theta = s * math::kPi, phi = t * 2 * math::kPi;
        const float bump = 1 + 0.15f * std::sin(phi * 3) * std::sin(theta * 4);
        return std::pair{Vector3(std::sin(theta) * std::cos(phi), std::cos(theta) * 0.8f,
                                 std::sin(theta) * std::sin(phi)) *
                             (0.5f * bump),
                         Vector3(0, 0, 0)};
    });
}

// Fills the overlay as the interface would: 60 quads, flat, textured and text-like.
class OverlayFiller : public EngineSystem {
public:
    OverlayFiller() {
        std::vector<std::uint8_t> rgba(16 * 16 * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = static_cast<std::uint8_t>(i * 7);
        icon_ = std::make_unique<Texture>(16, 16, Texture::Format::Rgba8, std::move(rgba));
        std::vector<std::uint8_t> coverage(64 * 64);
        for (std::size_t i = 0; i < coverage.size(); ++i)
            coverage[i] = (i / 3) % 2 ? 255 : 0;
        glyphs_ = std::make_unique<Texture>(64, 64, Texture::Format::R8, std::move(coverage));
    }
    void render() override {
        DrawList2D& list = RenderSystem::instance()->overlay();
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 60; ++i) {
            const float x = 20 + static_cast<float>(i % 15) * 82, y = 20 + static_cast<float>(i / 15) * 160;
            const Vector2 corners[4] = {{x, y}, {x + 64, y}, {x + 64, y + 40}, {x, y + 40}};
            const Texture* texture = i % 3 == 0 ? nullptr : i % 3 == 1 ? icon_.get() : glyphs_.get();
            list.addQuad(corners, uvs, {1, 1, 1, 0.8f}, texture, false, i % 3 == 2);
        }
    }

private:
    std::unique_ptr<Texture> icon_, glyphs_;
};

void buildScene(Scene& s, bool postProcessing) {
    GameObject& cameraObject = s.createObject("camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -14});
    cameraObject.addComponent<Camera>();

    GameObject& sun = s.createObject("sun");
    sun.transform().setRotation(math::lookRotation({-0.4f, -0.6f, 0.7f}));
    sun.addComponent<Light>();
    GameObject& lamp = s.createObject("lamp");
    lamp.transform().setPosition({2, 2, -2});
    Light& point = lamp.addComponent<Light>();
    point.type = Light::Type::Point;
    point.color = {1, 0.6f, 0.3f, 1};
    point.range = 8;

    const std::shared_ptr<Mesh> meshes[3] = {sphere(), torus(), rock()};
    std::shared_ptr<Material> materials[3] = {std::make_shared<Material>(ShaderKind::Lit),
                                              std::make_shared<Material>(ShaderKind::Lit),
                                              std::make_shared<Material>(ShaderKind::Planet)};
    materials[1]->setColor(Material::emissionColorId(), {0.2f, 0.4f, 0.8f, 1});
    materials[2]->setFloat(Material::progressId(), 4);
    for (int i = 0; i < 300; ++i) {
        GameObject& o = s.createObject("thing");
        const int column = i % 20, row = (i / 20) % 15;
        o.transform().setPosition({-9.5f + static_cast<float>(column),
                                   -5.2f + static_cast<float>(row) * 0.75f, static_cast<float>(i % 3)});
        o.transform().setEulerAngles({static_cast<float>(i * 17 % 360), static_cast<float>(i * 29 % 360), 0});
        o.addComponent<MeshRenderer>(meshes[i % 3], materials[(i / 3) % 3]);
    }

    GameObject& sparks = s.createObject("sparks");
    sparks.transform().setPosition({0, 0, -4});
    ParticleSystem& particles = sparks.addComponent<ParticleSystem>();
    particles.settings.maxParticles = 200;
    particles.settings.rateOverTime = 400;
    particles.settings.lifetimeMin = particles.settings.lifetimeMax = 1;
    particles.settings.speedMin = 1;
    particles.settings.speedMax = 3;
    particles.settings.sizeMin = 0.1f;
    particles.settings.sizeMax = 0.3f;
    particles.material = std::make_shared<Material>(ShaderKind::Additive);
    particles.material->setColor({1, 0.7f, 0.3f, 1});

    if (postProcessing) s.createObject("post").addComponent<PostProcessing>();
}

struct Display {
    std::unique_ptr<Window> window;
    std::unique_ptr<gl::GlBackend> backend;
};
Display* display = nullptr;

void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        display->window->handleEvent(event);
}

void frame(benchmark::State& state, bool postProcessing) {
    Engine engine;
    OverlayFiller overlay;
    RenderSystem renderSystem;
    renderSystem.setBackend(display->backend.get());
    engine.addSystem(overlay);
    engine.addSystem(renderSystem);
    SceneManager::registerScene("Frame", [postProcessing](Scene& s) { buildScene(s, postProcessing); });
    engine.loadSceneNow("Frame");
    // Warm up: uploads, shader variants, the particle count reaching its ceiling.
    for (int i = 0; i < 90; ++i) {
        engine.tick(1.f / 60);
        display->window->swapBuffers();
        pumpEvents();
    }

    const std::uint64_t allocationsBefore = bench::AllocationCounter::allocations();
    for (auto _ : state) {
        engine.tick(1.f / 60);
        display->window->swapBuffers();
        pumpEvents();
    }
    const std::uint64_t allocations = bench::AllocationCounter::allocations() - allocationsBefore;

    const auto& stats = display->backend->statistics();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations/frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["draws"] = stats.drawCalls;
    state.counters["meshes"] = stats.meshInstances;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["particles"] = stats.particles;
    state.counters["overlay"] = stats.overlayCommands;
}

void BM_Frame(benchmark::State& state) {
    frame(state, false);
}
void BM_FrameWithPostProcessing(benchmark::State& state) {
    frame(state, true);
}

BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_FrameWithPostProcessing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace
} // namespace ob

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        std::puts("bench_engine_render: skipped, DISPLAY is not set (start Xvfb and export DISPLAY).");
        return 0;
    }
    ob::WindowOptions options;
    options.title = "render benchmark";
    options.width = ob::kWidth;
    options.height = ob::kHeight;
    options.resizable = false;
    options.vsync = false;
    std::string error;
    ob::Display shown;
    shown.window = ob::Window::create(options, error);
    if (!shown.window) {
        std::printf("bench_engine_render: skipped, %s\n", error.c_str());
        return 0;
    }
    shown.backend = ob::gl::GlBackend::create(error);
    if (!shown.backend) {
        std::fprintf(stderr, "bench_engine_render: %s\n", error.c_str());
        return 1;
    }
    ob::display = &shown;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ob::display = nullptr;
    shown.backend.reset();
    return 0;
}
