// The figure beside a bar: what it reads at the edges of its range, and that it follows its bar,
// a power-up's countdown and the player's language.
#include "scenes/BarFigure.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/powerups/PowerUpSlider.h"
#include "platform/language/SystemLanguage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::scenes {
namespace {

// Plain rounding would turn 0.001 into 0 and 0.999 into 100. The figure must give 1 and 99 there,
// so 0 and 100 appear only at or beyond the ends, while 0.456 rounds to 46 as usual.
TEST(BarFigureTest, APercentageReadsEmptyAndFullOnlyWhenItIs) {
    const struct {
        float fraction;
        int shown;
    } cases[] = {{0, 0},     {-0.2f, 0},   {0.001f, 1},  {0.004f, 1}, {0.456f, 46},
                 {0.5f, 50}, {0.994f, 99}, {0.999f, 99}, {1, 100},    {1.3f, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(BarFigure::percent(c.fraction), c.shown) << c.fraction;
}

// With 0.99 s gone, 9.01 s remain and 10 is shown; at exactly 1 s it drops to 9. Past the end, as
// at 10.2 s, it stays 0 instead of going negative.
TEST(BarFigureTest, SecondsLeftAreRoundedUp) {
    const struct {
        float elapsed;
        int shown;
    } cases[] = {{0, 10}, {0.01f, 10}, {0.99f, 10}, {1, 9}, {9.5f, 1}, {10, 0}, {10.2f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BarFigure::secondsLeft(10, c.elapsed), c.shown) << c.elapsed;
}

class BarFigureWorldTest : public ::testing::Test {
protected:
    // The language override is static and outlives the world, so German would leak into later
    // tests.
    void TearDown() override { SystemLanguage::setOverride(Language::English); }

    test::GameWorld world;
};

TEST_F(BarFigureWorldTest, FollowsItsSliderInThePlayersLanguage) {
    Slider* slider = nullptr;
    Text* label = nullptr;
    world.load([&](Scene& scene) {
        GameObject& object = scene.createObject("Bar");
        slider = &object.addComponent<Slider>();
        label = &object.addComponent<Text>();
        BarFigure& figure = object.addComponent<BarFigure>();
        figure.wiring.label = label;
        figure.wiring.slider = slider;
    });
    // Set without notifying, so the figure has to pick the value up during the next frame.
    slider->setValueWithoutNotify(0.25f);
    world.frames(1);
    EXPECT_EQ(label->text(), "25%");
    slider->setValueWithoutNotify(0.5f);
    world.frames(1);
    EXPECT_EQ(label->text(), "50%");
    // The slider stays at 0.5: a change of language alone must rewrite the label.
    SystemLanguage::setOverride(Language::German);
    world.frames(1);
    EXPECT_EQ(label->text(), "50 %");
}

TEST_F(BarFigureWorldTest, CountsAPowerUpsSecondsDown) {
    game::PowerUpSlider* timer = nullptr;
    Text* label = nullptr;
    world.load([&](Scene& scene) {
        GameObject& object = scene.createObject("Timer");
        object.addComponent<Slider>();
        timer = &object.addComponent<game::PowerUpSlider>();
        label = &object.addComponent<Text>();
        BarFigure& figure = object.addComponent<BarFigure>();
        figure.wiring.label = label;
        // Wired to the countdown and not to a slider, the figure shows seconds in place of a
        // percentage.
        figure.wiring.countdown = timer;
    });
    world.frames(1);
    timer->enable(10, game::SpecialType::HazardBarrel);
    world.frames(1);
    EXPECT_EQ(label->text(), "10 s");
    // About 6.5 s remain, rounded up to 7; the short frame before does not change that.
    world.advance(3.5f);
    EXPECT_EQ(label->text(), "7 s");
}

} // namespace
} // namespace ob::scenes
