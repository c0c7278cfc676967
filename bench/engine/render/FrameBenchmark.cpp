// The frame benchmark: 300 mesh draws of about 500 triangles (three meshes repeated), 200 particles
// and 60 overlay quads at 1280x720 in a real window, presented every frame, with and without
// post-processing; BareReferenceBenchmark draws the same meshes with bare GL in the same run.
// Reports frames per second and heap allocations per steady-state frame (of the whole process,
// driver included). Without a display it says so and exits 0.
#include "FrameLoad.h"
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

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace ob {
namespace {

// Fills the overlay as the interface would: 60 quads, flat, textured and text-like.
class OverlayFiller : public EngineSystem {
public:
    // Both textures are generated here, so this needs no asset files. Each byte vector is sized as
    // width times height times bytes per texel (16 * 16 * 4 = 1024 for Rgba8, 64 * 64 = 4096 for
    // R8) and is moved into its texture.
    OverlayFiller() {
        std::vector<std::uint8_t> rgba(16 * 16 * 4);
        // The cast keeps the low eight bits, so the pattern wraps: i = 36 gives 252 and i = 37
        // gives 259, stored as 3.
        for (std::size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = static_cast<std::uint8_t>(i * 7);
        icon_ = std::make_unique<Texture>(16, 16, Texture::Format::Rgba8, std::move(rgba));
        std::vector<std::uint8_t> coverage(64 * 64);
        // Runs of three texels alternate between 0 and 255. A row of 64 is no multiple of the
        // period of 6, so the stripes shift from row to row: row 0 starts at 0, row 1 (i = 64, 64
        // / 3 = 21, odd) at 255.
        for (std::size_t i = 0; i < coverage.size(); ++i)
            coverage[i] = (i / 3) % 2 ? 255 : 0;
        glyphs_ = std::make_unique<Texture>(64, 64, Texture::Format::R8, std::move(coverage));
    }
    // Appends to the overlay list of the current RenderSystem without a null check, so one must
    // exist before the engine ticks.
    void render() override {
        DrawList2D& list = RenderSystem::instance()->overlay();
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 60; ++i) {
            // Fifteen columns by four rows. The last quad, i = 59, is column 14, row 3: it starts
            // at (1168, 500) and ends at (1232, 540), inside the 1280x720 frame.
            const float x = 20 + static_cast<float>(i % 15) * 82, y = 20 + static_cast<float>(i / 15) * 160;
            const Vector2 corners[4] = {{x, y}, {x + 64, y}, {x + 64, y + 40}, {x, y + 40}};
            // The kinds rotate with i % 3, giving 20 quads of each, and no two neighbours in the
            // list share a texture.
            const Texture* texture = i % 3 == 0 ? nullptr : i % 3 == 1 ? icon_.get() : glyphs_.get();
            list.addQuad(corners, uvs, {1, 1, 1, 0.8f}, texture, false, i % 3 == 2);
        }
    }

private:
    std::unique_ptr<Texture> icon_, glyphs_;
};

// The flag decides only whether the PostProcessing object is added at the end; the rest of the
// load is identical, so the two benchmarks can be compared.
void buildScene(Scene& s, bool postProcessing) {
    GameObject& cameraObject = s.createObject("camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition(bench::kCameraPosition);
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = bench::kFieldOfView;
    camera.nearClip = bench::kNearClip;
    camera.farClip = bench::kFarClip;

    GameObject& sun = s.createObject("sun");
    sun.transform().setRotation(math::lookRotation({-0.4f, -0.6f, 0.7f}));
    sun.addComponent<Light>();
    GameObject& lamp = s.createObject("lamp");
    lamp.transform().setPosition({2, 2, -2});
    Light& point = lamp.addComponent<Light>();
    point.type = Light::Type::Point;
    point.color = {1, 0.6f, 0.3f, 1};
    point.range = 8;

    // Indexed by Placement::material and shared by all the placed objects. Raising kMaterialKinds
    // without adding an entry here would leave a null pointer at the end of the array.
    std::shared_ptr<Material> materials[bench::kMaterialKinds] = {
        std::make_shared<Material>(ShaderKind::Lit), std::make_shared<Material>(ShaderKind::Lit),
        std::make_shared<Material>(ShaderKind::Planet)};
    materials[1]->setColor(Material::emissionColorId(), {0.2f, 0.4f, 0.8f, 1});
    materials[2]->setFloat(Material::progressId(), 4);
    for (int i = 0; i < bench::kPlacementCount; ++i) {
        const bench::Placement p = bench::placement(i);
        GameObject& o = s.createObject("thing");
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles(p.eulerDegrees);
        o.addComponent<MeshRenderer>(bench::frameMeshes()[static_cast<std::size_t>(p.mesh)],
                                     materials[p.material]);
    }

    GameObject& sparks = s.createObject("sparks");
    sparks.transform().setPosition({0, 0, -4});
    ParticleSystem& particles = sparks.addComponent<ParticleSystem>();
    // The cap is what limits the count: 400 a second living one second would be 400 particles. At
    // that rate 200 are reached after half a second, about 30 ticks, well within the 90 warm-up
    // frames.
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

// Not owned: main sets it before the benchmarks run and clears it afterwards. It is a global
// because a registered benchmark function receives nothing but its State.
gl::GlBackend* backend = nullptr;

// The library may call a benchmark several times with growing iteration counts; each call builds a
// new engine and scene and warms them up again, outside the timed loop.
void frame(benchmark::State& state, bool postProcessing) {
    Engine engine;
    OverlayFiller overlay;
    RenderSystem renderSystem;
    renderSystem.setBackend(backend);
    engine.addSystem(overlay);
    engine.addSystem(renderSystem);
    SceneManager::registerScene("Frame", [postProcessing](Scene& s) { buildScene(s, postProcessing); });
    engine.loadSceneNow("Frame");
    // Warm up: uploads, shader variants, the particle count reaching its ceiling.
    for (int i = 0; i < 90; ++i) {
        engine.tick(1.f / 60);
        bench::frameWindow().swapBuffers();
        bench::pumpWindowEvents();
    }

    const std::uint64_t allocationsBefore = test::AllocationCounter::allocations();
    for (auto _ : state) {
        engine.tick(1.f / 60);
        bench::frameWindow().swapBuffers();
        bench::pumpWindowEvents();
    }
    // Taken before the counters are filled in, since inserting into that map allocates too.
    const std::uint64_t allocations = test::AllocationCounter::allocations() - allocationsBefore;

    const auto& stats = backend->statistics();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The lower bound of 1 keeps the division valid if no iteration ran.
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

// Wall time is used because CPU time would leave out any waiting in the buffer swap; the fps rate
// is then also per second of wall time.
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_FrameWithPostProcessing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace
} // namespace ob

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* name = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset.
    if (!name || !*name) {
        std::puts("bench_engine_render: skipped, DISPLAY is not set (start Xvfb and export DISPLAY).");
        return 0;
    }
    ob::WindowOptions options;
    options.title = "render benchmark";
    options.width = ob::bench::kFrameWidth;
    options.height = ob::bench::kFrameHeight;
    options.resizable = false;
    // With vsync on, the swap would hold the frame rate to the display's refresh and hide the cost
    // of the frame.
    options.vsync = false;
    std::string error;
    std::unique_ptr<ob::Window> window = ob::Window::create(options, error);
    if (!window) {
        std::printf("bench_engine_render: skipped, %s\n", error.c_str());
        return 0;
    }
    // GL calls need a current context, so this comes after the window. A failure here exits 1,
    // whereas a missing display or window counts as a skip.
    std::unique_ptr<ob::gl::GlBackend> backend = ob::gl::GlBackend::create(error);
    if (!backend) {
        std::fprintf(stderr, "bench_engine_render: %s\n", error.c_str());
        return 1;
    }
    ob::bench::setFrameWindow(window.get());
    ob::backend = backend.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both borrowed pointers are cleared before their owners go, and the backend is released while
    // the window still exists.
    ob::backend = nullptr;
    ob::bench::setFrameWindow(nullptr);
    backend.reset();
    return 0;
}
