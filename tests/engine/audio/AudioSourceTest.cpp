// Playback of sources on the silent device: how long a sound lasts at a pitch, looping, stopping,
// holding still, pausing, deactivation, one-shots and the limit on voices.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob {
namespace {

// Drives AudioSource components through simulated frames on the silent backend and checks what the
// source and the audio system report. The fixture gives one object a source whose clip is a
// generated 2 s WAV; a test then changes the source, its object or the system, lets the world
// advance and reads isPlaying(), time() and the count of playing voices. Ends are mostly checked
// from both sides, still playing shortly before and finished shortly after, so a sound that stops
// too soon fails as surely as one that runs on.
constexpr float kTimeTolerance = 1e-3f;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptied before the files are written, so that load() cannot return a clip cached under
        // the same name by an earlier test, whose asset folder was a different one.
        Resources::clearCache();
        world.engine().addSystem(audio);
        files.writeWav("sounds/two.wav", 2.0, 8000);
        files.writeWav("sounds/half.wav", 0.5, 8000);
        world.load([this](Scene& s) {
            object = &s.createObject("speaker");
            source = &object->addComponent<AudioSource>();
        });
        twoSeconds = Resources::load<AudioClip>("sounds/two");
        halfSecond = Resources::load<AudioClip>("sounds/half");
        ASSERT_NE(twoSeconds, nullptr);
        ASSERT_NE(halfSecond, nullptr);
        source->clip = twoSeconds;
    }
    // Runs before the members are destroyed, so no clip stays cached once this test's asset folder
    // is given up.
    void TearDown() override { Resources::clearCache(); }

    test::TestWorld world;
    test::AudioTestFiles files;
    AudioSystem audio{AudioSystem::Backend::Silent};
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    AudioClip* twoSeconds = nullptr;
    AudioClip* halfSecond = nullptr;
};

struct DurationCase {
    float pitch;
    int fps;
    float realSeconds; // how long the 2 s clip is heard
};

class AudioSourceDurationTest : public AudioSourceTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(AudioSourceDurationTest, TwoSecondClipLastsItsLengthOverPitchInRealTime) {
    const DurationCase c = GetParam();
    source->pitch = c.pitch;
    source->play();
    // Rounded rather than cut off, since a product just under a whole number would lose a frame.
    // At pitch 0.5 and 60 fps the clip lasts 4 s, or 240 frames: after 239 the position is 239 /
    // 60 * 0.5 = 1.992 s, still inside the clip, and the 240th ends it.
    const int frames = static_cast<int>(std::lround(c.realSeconds * static_cast<float>(c.fps)));
    world.frames(frames - 1, c.fps);
    ASSERT_TRUE(source->isPlaying()) << "ended a frame early";
    EXPECT_NEAR(source->time(), static_cast<float>(frames - 1) / static_cast<float>(c.fps) * c.pitch,
                kTimeTolerance);
    world.frames(1, c.fps);
    EXPECT_FALSE(source->isPlaying()) << "still playing after " << c.realSeconds << " s";
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(audio.playingVoiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourceDurationTest,
                         ::testing::Values(DurationCase{1, 60, 2}, DurationCase{0.5f, 60, 4},
                                           DurationCase{2, 50, 1}, DurationCase{0.25f, 30, 8}));

// If playback followed the scale of 0.1, these 2 s would cover only 0.2 s of the clip and the last
// check would find it still playing.
TEST_F(AudioSourceTest, PlaybackFollowsRealTimeNotTheTimeScale) {
    Time::setTimeScale(0.1f);
    source->play();
    world.advance(1.9f);
    EXPECT_TRUE(source->isPlaying());
    world.advance(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndEndsItsPassOnceLoopIsCleared) {
    source->loop = true;
    source->play();
    // 7 s are three whole passes of 2 s and 1 s of the fourth, hence a position of 1. With the
    // loop cleared 1 s remains: 0.98 s more reaches 1.98 and still plays, 0.04 s more passes the
    // end.
    world.advance(7);
    ASSERT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1, kTimeTolerance);
    source->loop = false; // the pass under way is the last
    world.advance(0.98f);
    EXPECT_TRUE(source->isPlaying());
    world.advance(0.04f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndPlayRestartsFromTheBeginning) {
    source->play();
    world.advance(0.5f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->play();
    world.advance(1.5f);
    source->play(); // from the start again, not a second voice
    EXPECT_NEAR(source->time(), 0, kTimeTolerance);
    EXPECT_EQ(audio.playingVoiceCount(), 1);
    // Had the second play() been ignored, the sound would have ended 0.5 s after it. Playing on at
    // 1.98 s shows that the whole clip began anew.
    world.advance(1.98f);
    EXPECT_TRUE(source->isPlaying());
    world.advance(0.04f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchZeroHoldsTheSoundWhereItIsAndItStillCountsAsPlaying) {
    source->play();
    world.advance(0.5f);
    source->pitch = 0;
    world.advance(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, kTimeTolerance);
    // The game writes the time scale into the pitch every frame; the sound goes on from its place.
    for (int i = 0; i < 60; ++i) {
        // Thirty frames at 0.5 and thirty at 1 move the clip by 30 / 60 * 0.5 + 30 / 60 = 0.75 s,
        // so it stands at 1.25 s and has 0.75 s left. The 0.73 s and 0.04 s that follow fall on
        // either side of that end.
        source->pitch = i % 2 ? 1.f : 0.5f;
        world.frames(1);
    }
    EXPECT_NEAR(source->time(), 0.5f + 0.75f, kTimeTolerance);
    source->pitch = 1;
    world.advance(0.73f);
    EXPECT_TRUE(source->isPlaying());
    world.advance(0.04f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PausedSystemHoldsEverySoundAndMutedOneGoesOn) {
    source->play();
    world.advance(0.5f);
    audio.setPaused(true);
    world.advance(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, kTimeTolerance);
    audio.setPaused(false);
    // Unlike the pause, muting lets the position move: 0.5 s becomes 1.5 s, and another 0.52 s
    // takes it past the end at 2 s.
    audio.setMuted(true);
    world.advance(1);
    EXPECT_NEAR(source->time(), 1.5f, kTimeTolerance);
    world.advance(0.52f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSoundsForGood) {
    // A looping sound never ends by itself, so its silence below can come only from the
    // deactivation.
    source->loop = true;
    source->play();
    source->playOneShot(halfSecond);
    world.advance(0.2f);
    object->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.playingVoiceCount(), 0);
    source->play(); // an inactive source plays nothing
    EXPECT_FALSE(source->isPlaying());
    object->setActive(true);
    world.advance(0.2f);
    EXPECT_FALSE(source->isPlaying()) << "reactivation must not resume without playOnEnable";
}

TEST_F(AudioSourceTest, PlayOnEnableStartsAgainAtEveryActivation) {
    // The source was already enabled when the scene loaded, so the flag takes effect only at the
    // next activation, which the off and on below bring about.
    source->playOnEnable = true;
    object->setActive(false);
    object->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    world.advance(1);
    object->setActive(false);
    object->setActive(true);
    EXPECT_NEAR(source->time(), 0, kTimeTolerance);
    // A sound resumed at 1 s would have ended by now; only one begun anew is still playing at 1.98
    // s.
    world.advance(1.98f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithIt) {
    source->play();
    source->playOneShot(halfSecond);
    source->playOneShot(halfSecond, 0.5f);
    // One voice for the clip and one for each one-shot. Both one-shots last 0.5 s, so after 1 s
    // only the clip's voice is left.
    EXPECT_EQ(audio.playingVoiceCount(), 3);
    world.advance(1);
    EXPECT_EQ(audio.playingVoiceCount(), 1);
    EXPECT_NEAR(source->time(), 1, kTimeTolerance) << "time is the clip's, not a one-shot's";

    source->stop();
    source->clip = nullptr;
    source->playOneShot(twoSeconds);
    source->play(); // no clip: plays nothing and leaves the one-shot alone
    EXPECT_TRUE(source->isPlaying()) << "a one-shot alone counts as playing";
    EXPECT_EQ(source->time(), 0);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

// What shields a voice from being taken: looping, the source's own mark, or a streamed clip. Each
// case of the suite sets just one of them, so each must be enough alone.
struct ProtectedCase {
    const char* name;
    bool loop;
    bool marked;
    bool streamed;
};

class AudioSourceProtectedTest : public AudioSourceTest,
                                 public ::testing::WithParamInterface<ProtectedCase> {};

TEST_P(AudioSourceProtectedTest, WhenEveryVoiceIsBusyTheOldestEffectGivesWayAndTheProtectedSoundNever) {
    if (GetParam().streamed) {
        files.writeWav("sounds/long.wav", AudioClip::kStreamingThresholdSeconds + 1, 8000);
        source->clip = Resources::load<AudioClip>("sounds/long");
        // Without this check a clip that was not streamed would leave the case testing an
        // unprotected sound.
        ASSERT_TRUE(source->clip && source->clip->streamed());
    }
    source->loop = GetParam().loop;
    source->protectedVoice = GetParam().marked;
    source->play();
    GameObject& other = world.scene().createObject("crowd");
    auto& crowd = other.addComponent<AudioSource>();
    // With 4 voices, say, the crowd has 3. The first flood's fourth one-shot must take the voice
    // of its first, the 2 s one; the second flood pushes out the rest and then its own 2 s one.
    // Only half-second effects remain, so any other choice of victim would leave a long one
    // playing after the 0.5 s below.
    const int voices = audio.device().voiceCount();
    // Two floods: the protected sound outlives every effect of both.
    for (int flood = 0; flood < 2; ++flood)
        for (int i = 0; i < voices; ++i)
            crowd.playOneShot(i == 0 ? twoSeconds : halfSecond);
    EXPECT_EQ(audio.playingVoiceCount(), voices);
    EXPECT_TRUE(source->isPlaying());
    // Voices run out voices + 1 times over the two floods, yet only one warning is expected.
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 1);
    // The oldest one-shots were cut: the rest are over within half a second.
    world.advance(0.5f);
    EXPECT_EQ(audio.playingVoiceCount(), 1);
    EXPECT_TRUE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AudioSourceProtectedTest,
                         ::testing::Values(ProtectedCase{"Loop", true, false, false},
                                           ProtectedCase{"Marked", false, true, false},
                                           ProtectedCase{"Streamed", false, false, true}),
                         [](const ::testing::TestParamInfo<ProtectedCase>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(AudioSourceTest, WhenEveryVoiceIsBusyWithAnUnprotectedSoundItGivesWay) {
    source->play();
    GameObject& other = world.scene().createObject("crowd");
    auto& crowd = other.addComponent<AudioSource>();
    // The source holds one voice, so the last of these one-shots finds none free and takes the
    // oldest, which is the source's.
    for (int i = 0; i < audio.device().voiceCount(); ++i)
        crowd.playOneShot(halfSecond);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceFreesItsVoices) {
    source->play();
    source->playOneShot(halfSecond);
    object->destroy();
    world.frames(1);
    EXPECT_EQ(audio.playingVoiceCount(), 0);
}

} // namespace
} // namespace ob
