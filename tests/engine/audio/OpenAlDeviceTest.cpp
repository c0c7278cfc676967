// The OpenAL backend, mixed frame by frame through a loopback device (the same mixer as a sound
// card, without one), and the real output when the machine has one.
#include "engine/audio/OpenAlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "support/LoopbackAudio.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ob {
namespace {

// Plays clips through the OpenAL backend and judges the samples that come out of the mixer.
// frame() steps the game by 1/60 s and then renders the same stretch from the loopback device, so
// game time and mixed time move together. frames() repeats this and keeps the quietest peak, so
// one silent frame in a long run is enough to fail a check against kHeard. The two tests at the
// end leave the loopback aside: one plays on a real output if there is one, the other asks for an
// output that does not exist.
constexpr int kMixRate = 44100;
constexpr int kFps = 60;
// 44100 / 60 is 735 with nothing left over, so the mix does not drift from the game. That stretch
// holds about 7 periods of the 440 Hz tone, enough for each frame to reach the wave's peak.
constexpr int kMixFramesPerFrame = kMixRate / kFps;
constexpr float kHeard = 0.05f; // the test tone peaks near 0.25 per channel
constexpr float kSilent = 1e-4f;

struct Peaks {
    float left = 0, right = 0;
    float loudest() const { return std::max(left, right); }
};

class OpenAlLoopbackTest : public test::LoopbackAudioTest {
protected:
    OpenAlLoopbackTest() : LoopbackAudioTest(kMixRate, kMixFramesPerFrame) {}

    AudioClip* clip(const char* path) { return Resources::load<AudioClip>(path); }

    // One frame of the game, then the mix of the same stretch of real time, as a sound card would
    // play it meanwhile; returns how loud that stretch was on each side.
    Peaks frame() {
        // The game goes first, so that what a test has just set on the source reaches the mixer
        // before this stretch is rendered.
        world.frames(1, kFps);
        loopback->renderSamples(mix.data(), kMixFramesPerFrame);
        Peaks p;
        // The mix is interleaved stereo, left at 2 * i and right at 2 * i + 1, so it takes 1470
        // values per frame.
        for (int i = 0; i < kMixFramesPerFrame; ++i) {
            p.left = std::max(p.left, std::abs(mix[static_cast<std::size_t>(2 * i)]));
            p.right = std::max(p.right, std::abs(mix[static_cast<std::size_t>(2 * i + 1)]));
        }
        return p;
    }
    // `count` frames; the quietest of their peaks.
    float frames(int count) {
        // Larger than any real peak, so the first frame replaces it; with a count of 0 it would
        // come back unchanged.
        float quietest = 1e9f;
        for (int i = 0; i < count; ++i)
            quietest = std::min(quietest, frame().loudest());
        return quietest;
    }

    test::AudioTestFiles files;
};

struct LoopbackDurationCase {
    float pitch;
    int frames; // the 2 s clip lasts 2 / pitch seconds
};

class OpenAlDurationTest : public OpenAlLoopbackTest,
                           public ::testing::WithParamInterface<LoopbackDurationCase> {};

TEST_P(OpenAlDurationTest, ClipIsHeardForItsLengthOverPitchThenEnds) {
    files.writeWav("sounds/two.wav", 2, 22050);
    source->clip = clip("sounds/two");
    source->pitch = GetParam().pitch;
    source->play();
    // At pitch 0.5 this is 239 frames, each of which must be heard; the position is then 239 * 0.5
    // / 60, about 1.992 s.
    EXPECT_GT(frames(GetParam().frames - 1), kHeard) << "a frame without sound while it plays";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), (GetParam().frames - 1) * GetParam().pitch / kFps, 1e-3f);
    // One frame brings the clip to its end and one more is allowed for the mixer to report it, a
    // frame later than the silent device needs.
    frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(frame().loudest(), kSilent);
}

INSTANTIATE_TEST_SUITE_P(Pitches, OpenAlDurationTest,
                         ::testing::Values(LoopbackDurationCase{1, 120}, LoopbackDurationCase{0.5f, 240}));

TEST_F(OpenAlLoopbackTest, StreamedClipIsHeardWithoutGapsToItsEnd) {
    files.writeOgg("music/track5.ogg", 12, 11025, 2, "Long Way Round");
    AudioClip* track = clip("music/track5");
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->streamed());
    source->clip = track;
    source->play();
    // 718 of the clip's 720 frames; the last two are left out because the sound may end within
    // them.
    EXPECT_GT(frames(12 * kFps - 2), kHeard) << "the stream ran dry";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 12.f - 2.f / kFps, 0.01f);
    // Goes to frame 722, two past the end of the track.
    frames(4);
    EXPECT_FALSE(source->isPlaying());

    source->play(); // the decoder is handed back at the end and plays the track again
    EXPECT_GT(frames(30), kHeard);
    EXPECT_NEAR(source->time(), 0.5f, 0.01f);
}

TEST_F(OpenAlLoopbackTest, LoopingStreamStartsOverWithoutAGap) {
    files.writeWav("music/short.wav", 10.5, 11025);
    source->clip = clip("music/short");
    ASSERT_TRUE(source->clip->streamed());
    source->loop = true;
    source->play();
    // 720 frames pass the end of the 10.5 s clip at frame 630, so the seam lies within the stretch
    // that must not fall silent.
    EXPECT_GT(frames(12 * kFps), kHeard);
    EXPECT_TRUE(source->isPlaying());
    // 12 s played less one pass of 10.5 s.
    EXPECT_NEAR(source->time(), 1.5f, 0.01f);
}

TEST_F(OpenAlLoopbackTest, StreamThatRanDryDuringAStallGoesOnAfterIt) {
    files.writeOgg("music/track6.ogg", 12, 11025);
    source->clip = clip("music/track6");
    source->play();
    frames(10);
    // Three seconds mixed without a game frame: longer than the queued buffers last.
    std::vector<float> stall(2 * 3 * kMixRate);
    // Without a game frame nothing refills the stream's queue, while the mixer goes on using it
    // up.
    loopback->renderSamples(stall.data(), 3 * kMixRate);
    // Only the very end of the stall is checked, since the buffers already queued are still heard
    // at its start.
    EXPECT_LT(std::abs(stall.back()), kSilent) << "the queue should have run dry";
    EXPECT_TRUE(source->isPlaying()) << "a stream that ran dry has not ended";
    // This frame lets the stream be filled and started again, so its loudness is not judged.
    frame();
    EXPECT_GT(frames(30), kHeard);
}

TEST_F(OpenAlLoopbackTest, PitchZeroMutingAndPausingSilenceWithoutEndingIt) {
    files.writeWav("sounds/two.wav", 2, 22050);
    source->clip = clip("sounds/two");
    source->play();
    // Half a second in. The three cases below take four frames each, so the 2 s clip cannot run
    // out during the test.
    frames(30);
    struct Hush {
        const char* what;
        std::function<void(bool)> set;
        bool advances; // playback goes on unheard
    };
    const Hush hushes[] = {
        {"pitch 0", [this](bool on) { source->pitch = on ? 0.f : 1.f; }, false},
        {"muted", [this](bool on) { audio->setMuted(on); }, true},
        {"paused", [this](bool on) { audio->setPaused(on); }, false},
    };
    for (const Hush& h : hushes) {
        SCOPED_TRACE(h.what);
        h.set(true);
        frame(); // the change reaches the mixer within a frame
        // Read after the frame in which the change took hold, so the difference covers exactly one
        // hushed frame.
        const float before = source->time();
        EXPECT_LT(frame().loudest(), kSilent);
        EXPECT_TRUE(source->isPlaying());
        // One frame is about 0.017 s, so a tolerance of 0.002 clearly separates a sound that goes
        // on from one that is held.
        EXPECT_NEAR(source->time() - before, h.advances ? 1.f / kFps : 0.f, 2e-3f);
        h.set(false);
        // The way back gets one frame to reach the mixer as well, before the sound has to be heard
        // again.
        frame();
        EXPECT_GT(frame().loudest(), kHeard);
    }
}

TEST_F(OpenAlLoopbackTest, ThreeDSoundIsHeardFromItsSideOfTheListener) {
    files.writeWav("sounds/hum.wav", 2, 22050);
    GameObject* listener = nullptr;
    // The fixture's source pointer is set to a source in this scene, so the helpers and checks
    // work on the speaker placed here.
    world.load([&](Scene& s) {
        listener = &s.createObject("camera");
        listener->addComponent<AudioListener>();
        // Facing world +x, the listener has world -z on its right.
        listener->transform().setRotation(math::euler(0, 90, 0));
        source = &s.createObject("speaker").addComponent<AudioSource>();
        // Five units along world -z, which is the right-hand side of the turned listener.
        source->transform().setPosition({0, 0, -5});
    });
    source->clip = clip("sounds/hum");
    source->spatialBlend = 1;
    source->play();
    frames(5);
    Peaks p = frame();
    // A clear margin rather than just louder, because the far ear may still hear part of the
    // sound.
    EXPECT_GT(p.right, 2 * p.left) << "left " << p.left << ", right " << p.right;
    EXPECT_LT(p.loudest(), 0.2f) << "five units away it is fainter than beside the listener";

    // With the blend at 0 the position no longer counts, and a mono clip sounds equally loud on
    // both sides.
    source->spatialBlend = 0;
    frames(5);
    p = frame();
    EXPECT_NEAR(p.left, p.right, 0.01f);
}

TEST(OpenAlOutputTest, OpensTheSoundCardAndPlaysAClipWhenOneExists) {
    test::TestWorld world;
    test::AudioTestFiles files;
    Resources::clearCache();
    files.writeWav("sounds/beep.wav", 1, 22050);
    AudioSystem audio(AudioSystem::Backend::OpenAl);
    // Must be asked before anything is played: a system that fell back to silence would pass the
    // checks below without using a sound card.
    if (audio.silent()) GTEST_SKIP() << "no audio output on this machine";
    world.engine().addSystem(audio);
    AudioSource* source = nullptr;
    world.load([&](Scene& s) { source = &s.createObject("speaker").addComponent<AudioSource>(); });
    source->clip = Resources::load<AudioClip>("sounds/beep");
    source->play();
    // The card plays at its own pace and its samples cannot be read here, so the test looks only
    // at the source's state, well within the 1 s clip.
    world.frames(3);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // Drops the clip while the audio system, a local of this test, still exists.
    Resources::clearCache();
}

TEST(OpenAlOutputTest, AnOutputThatCannotOpenFallsBackToSilenceWithOneWarning) {
    test::TestWorld world;
    // The world is made before this, because the warning is logged while the system is being
    // constructed and is counted through the world.
    AudioSystem audio(AudioSystem::Backend::OpenAl, "no such output on any machine");
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 1);
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
}

} // namespace
} // namespace ob
