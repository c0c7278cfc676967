// An audio system on an OpenAL loopback device, added to a test world: the real mixer, asked for
// each frame's samples by the test instead of by a sound card.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ob::test {

struct LoopbackAudio {
    std::unique_ptr<AudioSystem> audio;
    OpenAlDevice* device = nullptr;
    AudioSource* source = nullptr; // on the object "speaker" of a fresh scene

    // Empty (`error` says why) when OpenAL has no loopback here.
    static LoopbackAudio open(TestWorld& world, int mixRate, std::string& error) {
        LoopbackAudio made;
        Resources::clearCache();
        auto opened = OpenAlDevice::openLoopback(mixRate, 64, error);
        if (!opened) return made;
        made.device = opened.get();
        made.audio = std::make_unique<AudioSystem>(std::move(opened));
        world.engine().addSystem(*made.audio);
        world.load(
            [&made](Scene& s) { made.source = &s.createObject("speaker").addComponent<AudioSource>(); });
        return made;
    }
};

// A fixture whose world plays through a loopback device, with room for one frame's mix in
// `mix`; its tests are skipped where OpenAL has no loopback.
class LoopbackAudioTest : public ::testing::Test {
protected:
    LoopbackAudioTest(int mixRate, int mixFramesPerFrame) : mixRate_(mixRate), mix(2 * mixFramesPerFrame) {}

    void SetUp() override {
        std::string error;
        LoopbackAudio opened = LoopbackAudio::open(world, mixRate_, error);
        if (!opened.device) GTEST_SKIP() << "OpenAL loopback unavailable: " << error;
        loopback = opened.device;
        audio = std::move(opened.audio);
        source = opened.source;
    }
    void TearDown() override { Resources::clearCache(); }

private:
    int mixRate_;

protected:
    TestWorld world;
    std::unique_ptr<AudioSystem> audio;
    OpenAlDevice* loopback = nullptr;
    AudioSource* source = nullptr;
    std::vector<float> mix;
};

} // namespace ob::test
