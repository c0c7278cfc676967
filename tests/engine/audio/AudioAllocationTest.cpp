// A frame with sounds playing allocates nothing: pitch written every frame, one-shots started,
// a streamed track refilled, on the silent device and on the OpenAL mixer alike.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace ob {
namespace {

// Game-like use of sources: pitch follows a changing time scale, a hit sound restarts when it is
// over, an explosion one-shot every few frames, music streaming, a 3D source moving.
class Player : public Component {
public:
    AudioSource* music = nullptr;
    AudioSource* hit = nullptr;
    AudioSource* explosions = nullptr;
    AudioClip* bang = nullptr;
    void onFrame() override {
        ++frame_;
        Time::setTimeScale(frame_ % 40 < 20 ? 1.f : 0.4f);
        for (AudioSource* s : {music, hit, explosions})
            s->pitch = Time::timeScale();
        if (!hit->isPlaying()) hit->play();
        if (frame_ % 7 == 0) explosions->playOneShot(bang);
        explosions->transform().setPosition({static_cast<float>(frame_ % 13), 0, 4});
    }

private:
    int frame_ = 0;
};

struct BackendCase {
    const char* name;
    bool loopback;
};

class AudioAllocationTest : public ::testing::TestWithParam<BackendCase> {};

TEST_P(AudioAllocationTest, FramesWithSoundsPlayingAllocateNothing) {
    Resources::clearCache();
    test::TestWorld world;
    test::AudioTestFiles files;
    std::unique_ptr<AudioDevice> device;
    OpenAlDevice* loopback = nullptr;
    if (GetParam().loopback) {
        std::string error;
        auto opened = OpenAlDevice::openLoopback(44100, 64, error);
        if (!opened) GTEST_SKIP() << error;
        loopback = opened.get();
        device = std::move(opened);
    }
    AudioSystem audio = device ? AudioSystem(std::move(device)) : AudioSystem(AudioSystem::Backend::Silent);
    world.engine().addSystem(audio);
    files.writeOgg("music/track2.ogg", 11, 11025, 2);
    files.writeWav("sounds/hit.wav", 0.3, 22050);
    files.writeWav("sounds/bang.wav", 0.2, 22050);
    Player* player = nullptr;
    world.load([&](Scene& s) {
        s.createObject("camera").addComponent<AudioListener>();
        auto add = [&](const char* name, const char* clip) {
            auto& source = s.createObject(name).addComponent<AudioSource>();
            source.clip = Resources::load<AudioClip>(clip);
            return &source;
        };
        player = &s.createObject("player").addComponent<Player>();
        player->music = add("music", "music/track2");
        player->hit = add("hit", "sounds/hit");
        player->explosions = add("explosions", "sounds/bang");
        player->explosions->spatialBlend = 1;
        player->bang = player->explosions->clip;
    });
    player->music->play();
    std::vector<float> mix(2 * 735);
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            world.frames(1);
            if (loopback) loopback->renderSamples(mix.data(), 735);
        }
    };
    run(60); // first plays make the device's buffers
    // OpenAL Soft allocates a list entry inside every alSourcei(AL_BUFFER) and every
    // alSourceQueueBuffers, which no caller can avoid; everything around it must not allocate.
    const test::LibrarySetAside openAl("libopenal");
    ASSERT_TRUE(!loopback || openAl.found());
    const test::AllocationScope scope;
    run(240);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_TRUE(player->music->isPlaying());
    Resources::clearCache();
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioAllocationTest,
                         ::testing::Values(BackendCase{"Silent", false}, BackendCase{"OpenAlLoopback", true}),
                         [](const ::testing::TestParamInfo<BackendCase>& c) {
                             return std::string(c.param.name);
                         });

} // namespace
} // namespace ob
