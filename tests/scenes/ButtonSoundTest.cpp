// A press on a button of the interface is heard: the click, mixed by the real audio system on an
// OpenAL loopback device and recorded frame by frame, follows the effects volume and the mute, and
// a done button stays silent. Skipped where OpenAL has no loopback.
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "scenes/UiKit.h"
#include "support/LoopbackAudio.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ob::scenes {
namespace {

constexpr int kMixRate = 44100;
constexpr int kFps = 60;
constexpr int kMixFrames = kMixRate / kFps;
const Vector2 kCentre{640, 360};

class ButtonSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::reset();
        Screen::setSize(1280, 720);
        world.engine().addSystem(input);
        world.engine().addSystem(ui);
        std::string error;
        test::LoopbackAudio opened = test::LoopbackAudio::open(world, kMixRate, error);
        if (!opened.device) GTEST_SKIP() << "OpenAL loopback unavailable: " << error;
        loopback = opened.device;
        audio = std::move(opened.audio);
        world.load([this](Scene& s) {
            GameObject& root = canvas(s, "Canvas");
            button = &flatButton(
                s, root,
                {.name = "Button", .at = anchor::center, .size = {240, 80}, .role = family::kPrimary});
        });
        world.frames(1, kFps);
    }
    void TearDown() override {
        Input::reset();
        Resources::clearCache();
    }

    // The loudest sample over the frames of one press held for a frame and let go.
    float loudestOfAPress() {
        float loudest = 0;
        Input::pressTouch(0, kCentre);
        for (int frame = 0; frame < 8; ++frame) {
            if (frame == 1) Input::releaseTouch(0, kCentre);
            world.frames(1, kFps);
            loopback->renderSamples(mix.data(), kMixFrames);
            for (float sample : mix)
                loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }

    InputSystem input;
    UiSystem ui;
    test::TestWorld world;
    std::unique_ptr<AudioSystem> audio;
    OpenAlDevice* loopback = nullptr;
    Button* button = nullptr;
    std::vector<float> mix = std::vector<float>(2 * kMixFrames);
};

TEST_F(ButtonSoundTest, APressClicksThroughTheEffectsVolumeAndTheMute) {
    for (int frame = 0; frame < 4; ++frame) {
        world.frames(1, kFps);
        loopback->renderSamples(mix.data(), kMixFrames);
    }
    for (float sample : mix)
        ASSERT_EQ(sample, 0) << "nothing sounds before a press";

    const float full = loudestOfAPress();
    EXPECT_GT(full, 0.05f) << "the press is heard";

    audio->setGroupVolume(AudioGroup::Effects, 0.25f);
    const float quarter = loudestOfAPress();
    EXPECT_NEAR(quarter, full * 0.25f, full * 0.05f) << "at the player's effects volume";

    audio->setGroupVolume(AudioGroup::Effects, 0);
    EXPECT_EQ(loudestOfAPress(), 0) << "silent with the effects turned down";
    audio->setGroupVolume(AudioGroup::Effects, 1);

    audio->setMuted(true);
    EXPECT_EQ(loudestOfAPress(), 0) << "silent while muted";
    audio->setMuted(false);

    button->done = true;
    EXPECT_EQ(loudestOfAPress(), 0) << "a done button takes no press";
    button->done = false;
    EXPECT_GT(loudestOfAPress(), 0.05f);
}

} // namespace
} // namespace ob::scenes
