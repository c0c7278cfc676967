// A rendered frame of the real "Game" scene at 1280x720 with post-processing, on the largest
// planet fully grown, a Legendary wave flying in and the ship holding out, presented to a real
// window every frame; and, measured in the same run and window, the bare GL floor drawing the
// same meshes at the same placements with the same post-processing passes; and what the
// post-processing itself costs a frame: the same frames with and without it. Without a display it
// says so and exits 0.
//
// The Game frames are a fixed stretch of play, the same in every repetition: the first enemy that
// rams the ship counts a kill, which completes the fully grown planet and empties the sky, so the
// stretch ends before it (frame 176 after the drawn warm-up with this seed).
#include "BareGlRenderer.h"
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayerController.h"
#include "game/saved/SavedKeys.h"
#include "scenes/PlanetTemplates.h"
#include "support/GameWorld.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ob {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kWarmUpSeconds = 15;
constexpr int kMeasuredFrames = 160;
// Frames in a row with post-processing, then as many without, and again: short runs, so that the
// machine's load and the wave's progress fall alike on both.
constexpr int kAlternation = 8;

Window* window = nullptr;
gl::GlBackend* backend = nullptr;

void present() {
    window->swapBuffers();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        window->handleEvent(event);
}

const scenes::PlanetDefinition& largestPlanet() {
    return *std::max_element(scenes::planets().begin(), scenes::planets().end(),
                             [](const auto& a, const auto& b) { return a.natureObjects < b.natureObjects; });
}

// The Game scene drawn by the engine's GL backend, its planet fully grown, a wave in play.
class RenderedGame {
public:
    RenderedGame() {
        const scenes::PlanetDefinition& planet = largestPlanet();
        game::save(game::keys::difficulty, game::Difficulty::Legendary);
        game::save(game::keys::firstEnemyAwake, 1);
        for (const game::IntKey& flag : game::keys::informationFlags)
            game::save(flag, 1);
        game::save(game::keys::planetToLoad, std::string(planet.name));
        game::savePlanetProgress(planet.name, planet.natureObjects);
        post_ = world_.loadGame().find("PostProcessing");
        world_.frames(2);
        world_.startGame();
        // The ship is not the subject: it takes every shot and lives on, and holds its fire so
        // that the planet is not completed under the benchmark.
        if (game::PlayerController* ship = game::PlayerController::Instance) ship->setHealth(1e6f);
        // The wave gathers and the nature grows headless; then a second of drawn frames uploads
        // what the frame needs.
        world_.advance(kWarmUpSeconds, 60);
        world_.systems().render.setBackend(backend);
        for (int i = 0; i < 60; ++i)
            frame();
    }
    ~RenderedGame() { world_.systems().render.setBackend(nullptr); }

    void frame() {
        world_.frames(1, 60);
        present();
    }

    // The graphics switch of the settings panel: the post-processing object on or off.
    void setPostProcessing(bool on) {
        if (post_) post_->setActive(on);
    }

    // What the last frame drew: every live renderer's mesh where it stands.
    std::vector<bench::BareInstance> instances() {
        std::vector<bench::BareInstance> out;
        for (const MeshRenderer* r : world_.systems().render.renderers()) {
            if (!r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterial()) continue;
            const Color c = r->sharedMaterial()->color();
            out.push_back({r->mesh.get(), r->transform().localToWorldMatrix(), {c.r, c.g, c.b, c.a}});
        }
        return out;
    }
    Matrix4 viewProjection() const {
        const Camera* camera = Camera::main();
        return camera ? camera->projectionMatrix() * camera->viewMatrix() : Matrix4(1);
    }
    int natureGrown() const {
        const game::PlanetController* planet = game::PlanetController::Instance;
        return planet ? planet->absoluteProgress() : 0;
    }

private:
    test::GameWorld world_{5};
    GameObject* post_ = nullptr;
};

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void gameFrame(benchmark::State& state) {
    RenderedGame game;
    for (auto _ : state)
        game.frame();
    if (game.natureGrown() > largestPlanet().natureObjects)
        state.SkipWithError("the planet completed under measurement");
    const auto& stats = backend->statistics();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = stats.drawCalls;
    state.counters["meshes"] = stats.meshInstances;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["particles"] = stats.particles;
    state.counters["nature grown"] = game.natureGrown();
}

// What post-processing adds to a frame: the frame time with it less the frame time without it,
// over the same stretch of play in alternating runs of frames. Everything it brings is in the
// difference: the scene drawn into a texture instead of the window, every pass, every switch of
// framebuffer.
void postProcessingCost(benchmark::State& state) {
    RenderedGame game;
    double with = 0, without = 0;
    long frames = 0;
    for (auto _ : state) {
        for (const bool on : {true, false}) {
            game.setPostProcessing(on);
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kAlternation; ++i)
                game.frame();
            (on ? with : without) += milliseconds(std::chrono::steady_clock::now() - start);
        }
        frames += kAlternation;
    }
    game.setPostProcessing(true);
    if (game.natureGrown() > largestPlanet().natureObjects)
        state.SkipWithError("the planet completed under measurement");
    state.counters["with post ms"] = with / static_cast<double>(frames);
    state.counters["without post ms"] = without / static_cast<double>(frames);
    state.counters["post ms"] = (with - without) / static_cast<double>(frames);
}

// The floor: the meshes of a frame of the same scene, where they stood, drawn bare with the same
// post-processing passes into the same window.
void bareGameFrame(benchmark::State& state) {
    std::vector<bench::BareInstance> instances;
    Matrix4 viewProjection{1};
    {
        RenderedGame game;
        instances = game.instances();
        viewProjection = game.viewProjection();
    }
    bench::BareGlRenderer bare(kWidth, kHeight, true);
    bare.setInstances(instances);
    long triangles = 0;
    for (int i = 0; i < 60; ++i) {
        triangles = bare.draw(viewProjection);
        present();
    }
    for (auto _ : state) {
        triangles = bare.draw(viewProjection);
        present();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = bare.drawCount();
    state.counters["meshes"] = static_cast<double>(instances.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}

// Repetitions of the same frames; the script reads their medians.
BENCHMARK(gameFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(postProcessingCost)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames / (2 * kAlternation))
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(bareGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace
} // namespace ob

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::puts("bench_scenes_game_frame: skipped, DISPLAY is not set (start Xvfb and export DISPLAY).");
        return 0;
    }
    ob::WindowOptions options;
    options.title = "game frame benchmark";
    options.width = ob::kWidth;
    options.height = ob::kHeight;
    std::string error;
    std::unique_ptr<ob::Window> window = ob::Window::create(options, error);
    if (!window) {
        std::printf("bench_scenes_game_frame: skipped, %s\n", error.c_str());
        return 0;
    }
    std::unique_ptr<ob::gl::GlBackend> backend = ob::gl::GlBackend::create(error);
    if (!backend) {
        std::fprintf(stderr, "bench_scenes_game_frame: %s\n", error.c_str());
        return 1;
    }
    ob::window = window.get();
    ob::backend = backend.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ob::backend = nullptr;
    ob::window = nullptr;
    backend.reset();
    return 0;
}
