// The build's own sounds and music, as the game loads them, played from start to end through an
// OpenAL loopback device: each is heard, runs exactly its length and then stops; the tracks stream
// without running dry.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "support/LoopbackAudio.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob {
namespace {

constexpr int kMixRate = 44100;
constexpr int kFps = 30;
constexpr int kMixFrames = kMixRate / kFps;

class SynthesisedAssetsPlaybackTest : public test::LoopbackAudioTest {
protected:
    SynthesisedAssetsPlaybackTest() : LoopbackAudioTest(kMixRate, kMixFrames) {}

    // Plays the asset to its end, frame by frame with the mix of each frame rendered, and checks it.
    void playThrough(const std::string& path) {
        SCOPED_TRACE(path);
        AudioClip* clip = Resources::load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << "the build writes it into the asset folder";
        source->clip = clip;
        source->play();
        const int expected = static_cast<int>(std::ceil(clip->length() * kFps));
        float loudest = 0;
        int frames = 0;
        while (source->isPlaying() && frames < expected + kFps) {
            world.frames(1, kFps);
            loopback->renderSamples(mix.data(), kMixFrames);
            for (float s : mix)
                loudest = std::max(loudest, std::abs(s));
            ++frames;
        }
        EXPECT_NEAR(frames, expected, 2) << "it plays for its length, no shorter, no longer";
        EXPECT_GT(loudest, 0.05f);
        EXPECT_LE(loudest, 1.0f);
    }
};

TEST_F(SynthesisedAssetsPlaybackTest, EveryTrackPlaysToItsEnd) {
    for (int track = 0; track <= 7; ++track) {
        const std::string path = "music/track" + std::to_string(track);
        playThrough(path);
        const AudioClip* clip = Resources::load<AudioClip>(path);
        EXPECT_TRUE(clip && clip->streamed()) << path;
    }
}

TEST_F(SynthesisedAssetsPlaybackTest, EverySoundPlaysToItsEnd) {
    const std::filesystem::path folder = Resources::assetDirectory() / "sounds";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << ": the build writes the sounds there";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".ogg") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    EXPECT_GE(names.size(), 30u);
    for (const std::string& name : names)
        playThrough("sounds/" + name);
}

} // namespace
} // namespace ob
