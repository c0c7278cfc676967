// What audio costs a frame: loading and starting a streamed track, decoding one stream chunk,
// and a frame of the audio system with every voice busy. Runs on the synthesised assets of the
// build (Resources' asset directory); says so and skips without them.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace ob {
namespace {

std::filesystem::path asset(const char* relative) {
    return Resources::assetDirectory() / relative;
}

bool haveAssets(benchmark::State& state) {
    if (std::filesystem::is_regular_file(asset("music/track1.ogg")) &&
        std::filesystem::is_regular_file(asset("sounds/explosion_1.ogg")))
        return true;
    state.SkipWithError("no synthesised assets: build the ob_assets target or set OB_ASSET_DIR");
    return false;
}

// The frame in which a track is first asked for by path.
void loadStreamedTrack(benchmark::State& state) {
    if (!haveAssets(state)) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(AudioClip::loadFile(asset("music/track1.ogg")));
}
BENCHMARK(loadStreamedTrack)->Unit(benchmark::kMillisecond);

// The frame in which a loaded track starts (or the track changes): its first buffers are decoded.
void startStreamedTrack(benchmark::State& state) {
    if (!haveAssets(state)) return;
    std::string error;
    auto device = OpenAlDevice::openLoopback(44100, 4, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto clip = AudioClip::loadFile(asset("music/track1.ogg"));
    for (auto _ : state) {
        device->start(0, *clip, {});
        device->stop(0);
    }
}
BENCHMARK(startStreamedTrack)->Unit(benchmark::kMillisecond);

// One refill: the most a playing stream decodes in a frame is kStreamChunksPerFrame of these.
void decodeStreamChunk(benchmark::State& state) {
    if (!haveAssets(state)) return;
    std::string error;
    auto decoder = AudioDecoder::open(asset("music/track1.ogg"), error);
    std::vector<std::int16_t> chunk(OpenAlDevice::kStreamChunkFrames * 2);
    for (auto _ : state) {
        if (decoder->read(chunk.data(), OpenAlDevice::kStreamChunkFrames) < OpenAlDevice::kStreamChunkFrames)
            decoder->rewind();
        benchmark::DoNotOptimize(chunk.data());
    }
}
BENCHMARK(decodeStreamChunk)->Unit(benchmark::kMicrosecond);

// A frame of the engine with 64 looping sources whose pitch changes every frame, on the silent
// device: the audio system's own bookkeeping.
void frameWithEveryVoiceBusy(benchmark::State& state) {
    if (!haveAssets(state)) return;
    Engine engine;
    AudioSystem audio(AudioSystem::Backend::Silent);
    engine.addSystem(audio);
    AudioClip* clip = Resources::load<AudioClip>("sounds/explosion_1");
    std::vector<AudioSource*> sources;
    SceneManager::registerScene("Audio", [&](Scene& scene) {
        for (int i = 0; i < 64; ++i) {
            auto& source = scene.createObject("source").addComponent<AudioSource>();
            source.clip = clip;
            source.loop = true;
            source.spatialBlend = 1;
            source.playOnEnable = true;
            sources.push_back(&source);
        }
    });
    engine.loadSceneNow("Audio");
    float pitch = 1;
    for (auto _ : state) {
        pitch = pitch > 0.5f ? 0.4f : 1.f;
        for (AudioSource* s : sources)
            s->pitch = pitch;
        engine.tick(1.f / 60);
    }
    state.counters["playing"] = audio.playingVoiceCount();
}
BENCHMARK(frameWithEveryVoiceBusy)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ob

BENCHMARK_MAIN();
