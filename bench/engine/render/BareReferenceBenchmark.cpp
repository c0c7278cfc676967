// The bare GL reference for the frame benchmark: the same meshes at the same placements drawn by
// the bare renderer, one instanced draw per mesh, straight into the window or through the same
// post-processing passes as the engine, presented every frame. It is the floor the engine's frame
// is measured against, in the same program, window and run.
#include "BareGlRenderer.h"
#include "FrameLoad.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace ob::bench {
namespace {

// The engine's left-handed perspective (view z in [near, far] to NDC [-1, 1]) and camera.
Matrix4 viewProjection() {
    const float f = 1.f / std::tan(kFieldOfView * math::kDegToRad * 0.5f);
    const float aspect = static_cast<float>(kFrameWidth) / static_cast<float>(kFrameHeight);
    Matrix4 projection(0.f);
    projection[0][0] = f / aspect;
    projection[1][1] = f;
    projection[2][2] = (kFarClip + kNearClip) / (kFarClip - kNearClip);
    projection[2][3] = 1;
    projection[3][2] = -2 * kFarClip * kNearClip / (kFarClip - kNearClip);
    Matrix4 view(1.f);
    view[3] = Vector4(-kCameraPosition, 1);
    return projection * view;
}

std::vector<BareInstance> frameInstances() {
    static const Vector4 kTints[kMaterialKinds] = {{1, 1, 1, 1}, {0.9f, 0.95f, 1, 1}, {0.8f, 1, 0.8f, 1}};
    std::vector<BareInstance> instances;
    for (int i = 0; i < kPlacementCount; ++i) {
        const Placement p = placement(i);
        instances.push_back({frameMeshes()[static_cast<std::size_t>(p.mesh)].get(),
                             math::trs(p.position, math::euler(p.eulerDegrees), {1, 1, 1}),
                             kTints[p.material]});
    }
    return instances;
}

void bareFrames(benchmark::State& state, bool postPasses) {
    BareGlRenderer bare(kFrameWidth, kFrameHeight, postPasses);
    bare.setInstances(frameInstances());
    const Matrix4 camera = viewProjection();
    long triangles = 0;
    for (int i = 0; i < 90; ++i) {
        triangles = bare.draw(camera);
        frameWindow().swapBuffers();
        pumpWindowEvents();
    }
    for (auto _ : state) {
        triangles = bare.draw(camera);
        frameWindow().swapBuffers();
        pumpWindowEvents();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = bare.drawCount();
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_BareReference(benchmark::State& state) {
    bareFrames(state, false);
}
void BM_BareReferenceWithPostProcessing(benchmark::State& state) {
    bareFrames(state, true);
}

BENCHMARK(BM_BareReference)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_BareReferenceWithPostProcessing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace
} // namespace ob::bench
