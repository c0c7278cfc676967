// The music playlist: the menu track, the random first game track, the cycle and the skip buttons,
// the label naming every track that starts, the end of a game, missing clips and the pitch rule.
#include "game/audio/MusicController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/GameWorld.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::game {
namespace {

// Tests the music controller on silent half-second clips made in memory, so tracks run out quickly
// and no sound files are needed. The fixture installs a loader for the test folder, build() wires
// a scene's music object to paths in it, and the tests then drive the controller through its
// calls, the buttons, the slider or passing time. A track that ends is noticed in a later frame,
// whereas calls and clicks act at once. Track 0 is the menu track, and 1 to 7 are the game tracks.
constexpr std::string_view kTrackFolder = "test-music/";
constexpr float kTrackSeconds = 0.5f;

// Tracks made in memory: "test-music/<n>" is a half-second clip named "Song <n>", and
// "test-music/missing" names nothing.
std::shared_ptr<Resource> loadTestTrack(std::string_view path) {
    // Answers only for the test folder; any other path gets nothing from this loader.
    if (!path.starts_with(kTrackFolder)) return nullptr;
    const std::string track(path.substr(kTrackFolder.size()));
    if (track == "missing") return nullptr;
    constexpr int kRate = 8000;
    // 0.5 s at 8000 samples a second makes 4000 samples of silence on one channel.
    return AudioClip::fromSamples(
        "Song " + track, std::vector<std::int16_t>(static_cast<std::size_t>(kTrackSeconds * kRate), 0), 1,
        kRate);
}

std::string trackPath(int index) {
    return std::string(kTrackFolder) + std::to_string(index);
}

class MusicControllerTest : public ::testing::Test {
protected:
    MusicControllerTest() {
        // GoogleTest constructs a new fixture for each test. The static initialiser runs only the
        // first time, so the loader is not added again with every test.
        static const bool installed = [] {
            Resources::addLoader(loadTestTrack);
            return true;
        }();
        (void)installed;
    }

    // The music object of a scene: source, controller, label, skip buttons and volume slider.
    // `missing` names a track whose path names no clip.
    MusicController& build(bool inMainMenu = true, int missing = -1) {
        // May be called several times in one test: each call loads a new scene and points the
        // members at its objects, so pointers kept from an earlier build are stale.
        world.load([&](Scene& s) {
            GameObject& holder = s.createObject("Music");
            label = &s.createObject("MusicLabel", &holder.transform()).addComponent<Text>("Scene label");
            next = &s.createObject("NextTrack", &holder.transform()).addComponent<Button>();
            previous = &s.createObject("PreviousTrack", &holder.transform()).addComponent<Button>();
            volume = &s.createObject("MusicVolume", &holder.transform()).addComponent<Slider>();
            source = &holder.addComponent<AudioSource>();
            music = &holder.addComponent<MusicController>();
            music->wiring.musicText = label;
            music->wiring.nextButton = &next->gameObject();
            music->wiring.previousButton = &previous->gameObject();
            music->wiring.musicVolumeSlider = volume;
            music->tuning.startsInMainMenu = inMainMenu;
            for (int i = 0; i <= MusicController::kLastTrack; ++i)
                music->tuning.audioClips.push_back(i == missing ? std::string(kTrackFolder) + "missing"
                                                                : trackPath(i));
            // The value passed in is ignored because setMusicVolume() takes no argument and the
            // controller has the slider wired.
            volume->addValueChangedListener([this](float) { music->setMusicVolume(); });
        });
        return *music;
    }

    // Comparing the result with the controller's clip relies on Resources returning the same
    // object for the same path.
    static AudioClip* track(int index) { return Resources::load<AudioClip>(trackPath(index)); }

    // Checks the controller and the source together, since the index could move on while the old
    // clip stays in the source.
    void expectPlaying(int index) {
        EXPECT_EQ(music->index(), index);
        EXPECT_EQ(music->currentSong(), track(index));
        EXPECT_EQ(source->clip, track(index));
        EXPECT_TRUE(source->isPlaying());
    }

    test::GameWorld world;
    MusicController* music = nullptr;
    AudioSource* source = nullptr;
    Text* label = nullptr;
    Button* next = nullptr;
    Button* previous = nullptr;
    Slider* volume = nullptr;
};

TEST_F(MusicControllerTest, TheMenuTrackStartsInTheFirstFrameAndRepeatsWithTheButtonsHidden) {
    build();
    world.frames(1);
    expectPlaying(0);
    EXPECT_FALSE(next->gameObject().activeSelf());
    EXPECT_FALSE(previous->gameObject().activeSelf());
    // 0.6 s is longer than the track, so it has ended once by now; still being on track 0 means it
    // was started again.
    world.advance(kTrackSeconds + 0.1f);
    expectPlaying(0);
}

TEST_F(MusicControllerTest, StartGameDrawsAGameTrackWithTheEndsHalfAsLikely) {
    build();
    world.frames(1);
    // One counter for each index from 0 to 7, with the menu track's counter expected to stay at 0.
    std::array<int, 8> drawn{};
    constexpr int kDraws = 12000;
    for (int i = 0; i < kDraws; ++i) {
        music->startGame();
        ASSERT_GE(music->index(), 1);
        ASSERT_LE(music->index(), 7);
        ++drawn[static_cast<std::size_t>(music->index())];
    }
    EXPECT_EQ(drawn[0], 0) << "never the menu track";
    for (int index = 1; index <= 7; ++index) {
        // Two ends at 1/12 and five tracks at 1/6 add up to 1. Of 12000 draws that is about 1000
        // for each end and 2000 for each of the others.
        const double expected = index == 1 || index == 7 ? 1.0 / 12 : 1.0 / 6;
        // The tolerance is over four standard deviations wide, yet narrow enough to reject an even
        // 1/7 for every track.
        EXPECT_NEAR(drawn[static_cast<std::size_t>(index)] / static_cast<double>(kDraws), expected, 0.015)
            << index;
    }
    EXPECT_FALSE(music->inMainMenu());
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_TRUE(previous->gameObject().activeSelf());
    expectPlaying(music->index());
}

TEST_F(MusicControllerTest, TheCycleWrapsBetweenTheFirstAndTheLastGameTrack) {
    enum class Step { Next, Previous, TrackEnds };
    struct Case {
        int from;
        Step step;
        int to;
    };
    const std::vector<Case> cases = {
        {7, Step::Next, 1},     {3, Step::Next, 4},     {7, Step::TrackEnds, 1}, {3, Step::TrackEnds, 4},
        {1, Step::Previous, 7}, {0, Step::Previous, 7}, {4, Step::Previous, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        build();
        world.frames(1);
        // Leaves the menu first, because in the menu a track that ends is repeated and the cycle
        // does not move. The random track it picks is replaced by the next line.
        music->startGame();
        music->playTrack(c.from);
        switch (c.step) {
        case Step::Next:
            next->click();
            break;
        case Step::Previous:
            previous->click();
            break;
        case Step::TrackEnds:
            // Stopping the source stands in for a track running out; the controller sees it silent
            // in the next frame and moves on.
            source->stop();
            world.frames(1);
            break;
        }
        expectPlaying(c.to);
    }
}

TEST_F(MusicControllerTest, TheLabelNamesTheTrackThatPlaysAfterEveryChange) {
    build();
    world.frames(1);
    // Builds the expected text from the current index, so it holds whichever track the random
    // start picked.
    const auto expectNamed = [&](const char* change) {
        EXPECT_EQ(label->text(), "Kestu - Song " + std::to_string(music->index())) << change;
    };
    expectNamed("the menu track");
    music->startGame();
    EXPECT_NE(music->index(), 0);
    expectNamed("the first game track");
    next->click();
    expectNamed("a skip forward");
    // The first click undoes the skip forward and the second goes one track further back, wrapping
    // to 7 if the game began on track 1.
    previous->click();
    previous->click();
    expectNamed("two skips back");
    source->stop();
    world.frames(1);
    expectNamed("the track after one that ended");
    music->endGame();
    expectNamed("the end of the game");
}

TEST_F(MusicControllerTest, EndGameGoesBackToTheMenuTrackThenTheCycleGoesOnWithTrackOne) {
    build();
    world.frames(1);
    music->startGame();
    world.frames(1);
    music->endGame();
    expectPlaying(0);
    EXPECT_FALSE(next->gameObject().activeSelf());
    EXPECT_FALSE(previous->gameObject().activeSelf());
    // The menu track plays, but the controller does not count as being in the menu. That is why
    // track 1 follows when it ends, where the menu would repeat track 0.
    EXPECT_FALSE(music->inMainMenu());
    world.advance(kTrackSeconds + 0.1f);
    expectPlaying(1);
    EXPECT_EQ(label->text(), "Kestu - Song 1");
}

TEST_F(MusicControllerTest, APathNamingNoClipPlaysNothingAndIsRetriedNextFrame) {
    struct Case {
        bool inMainMenu;
        int missing;
        int retried; // the track of the next frame's attempt
    };
    // In a game the failed track counts as ended, so the next frame tries track 2. In the menu the
    // next attempt is track 0 again, which fails again.
    for (const Case& c : {Case{false, 1, 2}, Case{true, 0, 0}}) {
        SCOPED_TRACE(c.inMainMenu ? "in the menu" : "in a game");
        build(c.inMainMenu, c.missing);
        world.frames(1);
        EXPECT_EQ(music->index(), c.missing);
        EXPECT_EQ(music->currentSong(), nullptr);
        EXPECT_EQ(source->clip, nullptr);
        EXPECT_FALSE(source->isPlaying());
        // The label is only written when a track really starts, so it still has the text from the
        // scene.
        EXPECT_EQ(label->text(), "Scene label");
        world.frames(1);
        EXPECT_EQ(music->index(), c.retried);
        if (c.retried != c.missing) {
            expectPlaying(c.retried);
            EXPECT_EQ(label->text(), "Kestu - Song " + std::to_string(c.retried));
        } else {
            EXPECT_FALSE(source->isPlaying());
        }
    }
}

TEST_F(MusicControllerTest, ABurstOfEffectsOnEveryVoiceNeitherCutsTheTrackNorMovesTheIndex) {
    build();
    world.frames(1);
    music->startGame();
    const int playing = music->index();
    GameObject& effects = world.scene().createObject("Effects");
    auto& burst = effects.addComponent<AudioSource>();
    AudioClip* bang = track(0);
    for (int frame = 0; frame < 10; ++frame) {
        // One shot per voice asks for every voice of the device in each frame. If the music lost
        // its voice, the controller would take the track as ended and move the index.
        for (int i = 0; i < AudioSystem::instance()->device().voiceCount(); ++i)
            burst.playOneShot(bang);
        world.frames(1);
        expectPlaying(playing);
    }
}

TEST_F(MusicControllerTest, TheSliderSetsTheVolumeOfTheMusic) {
    build();
    world.frames(1);
    // Includes 0, which must mute the music and not be taken as a missing value.
    for (float value : {0.25f, 0.f, 1.f}) {
        volume->setValue(value);
        EXPECT_EQ(source->volume, value);
    }
}

TEST_F(MusicControllerTest, ThePitchFollowsTheTimeScaleOnlyInTheFirstSecondOfRealTime) {
    build();
    Time::setTimeScale(0.5f);
    world.advance(0.5f);
    EXPECT_EQ(source->pitch, 0.5f);
    Time::setTimeScale(0.8f);
    world.advance(0.6f);
    // 1.1 s of real time have passed, but only about 0.73 s of game time.
    ASSERT_LT(Time::time(), 1.f);
    // More than a second of real time has passed, so this change must leave the pitch at 0.8. A
    // rule based on game time, still below 1, would follow it down to 0.25.
    Time::setTimeScale(0.25f);
    world.advance(0.5f);
    EXPECT_EQ(source->pitch, 0.8f);
}

} // namespace
} // namespace ob::game
