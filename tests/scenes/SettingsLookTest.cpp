// The settings panel's switches as the real Game scene draws them (GL under a virtual display;
// skipped without one): on and off tell apart at a glance, both read as a control against their
// row, the knob changes ends and a press shows. Contrast is WCAG's, on the drawn pixels.
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/menus/Settings.h"
#include "game/saved/SavedKeys.h"
#include "support/ColourVision.h"
#include "support/DrawnWorldTest.h"
#include "support/GameWorld.h"
#include "support/GlTestContext.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace ob::scenes {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

float contrast(const test::Pixel& a, const test::Pixel& b) {
    auto seen = [](const test::Pixel& p) {
        return test::luminance(test::linearFromSrgb(
            static_cast<std::uint8_t>(p.r), static_cast<std::uint8_t>(p.g), static_cast<std::uint8_t>(p.b)));
    };
    return test::contrastRatio(seen(a), seen(b));
}

// What one look of a switch shows, read from a drawn frame.
struct SwitchLook {
    test::Pixel track; // the track's middle, which the knob never covers
    test::Pixel knob; // the knob's centre
    test::Pixel row; // the row just left of the switch
    float edge = 0; // the strongest contrast against the row across the switch's left end
    float knobX = 0; // screen pixels
    Rect switchArea;
};

class SettingsLookTest : public test::DrawnWorldTest<> {
protected:
    void SetUp() override {
        DrawnWorldTest::SetUp();
        if (!ready()) return;
        for (const game::IntKey& flag : game::keys::informationFlags)
            game::save(flag, 1);
        world.systems().render.setBackend(backend);
        world.loadGame();
        world.frames(2);
        settings = game::Settings::Instance;
        ASSERT_NE(settings, nullptr);
        settings->gameObject().getComponent<Button>()->click();
        world.advance(1.5, 10); // the panel drops into place
        toggle = settings->wiring.graphicsToggle;
        ASSERT_NE(toggle, nullptr);
        ASSERT_NE(toggle->knob, nullptr) << "a switch needs a knob that moves";
        ASSERT_FALSE(toggle->paints.empty()) << "a switch needs a track painted in its state's colour";
    }

    test::Pixel at(float x, float y) const {
        const int column = std::clamp(static_cast<int>(x), 0, frame.width - 1);
        const int row = std::clamp(static_cast<int>(y), 0, frame.height - 1); // rows from the bottom
        return frame.at(column, row);
    }

    SwitchLook look() {
        world.frames(1);
        EXPECT_TRUE(frame.read(*backend));
        SwitchLook seen;
        const auto* track = toggle->paints.front().graphic->gameObject().getComponent<UiRect>();
        const Rect area = track->screenRect();
        const float middleY = area.y + area.height / 2;
        seen.switchArea = area;
        seen.track = at(area.x + area.width / 2, middleY);
        seen.knobX = toggle->knob->screenCenter().x;
        seen.knob = at(seen.knobX, middleY);
        seen.row = at(area.x - 14, middleY);
        for (float x = area.x - 4; x <= area.x + 8; x += 1)
            seen.edge = std::max(seen.edge, contrast(at(x, middleY), seen.row));
        return seen;
    }

    game::Settings* settings = nullptr;
    Toggle* toggle = nullptr;
    test::FramePixels frame;
};

TEST_F(SettingsLookTest, OnAndOffAreTwoLooksAKnobAtEitherEndAndAPressShows) {
    toggle->setIsOn(true);
    const SwitchLook on = look();
    toggle->setIsOn(false);
    const SwitchLook off = look();

    RecordProperty("on_off", std::to_string(contrast(on.track, off.track)));
    RecordProperty("edge_on", std::to_string(on.edge));
    RecordProperty("edge_off", std::to_string(off.edge));
    EXPECT_GE(contrast(on.track, off.track), 3) << "on " << on.track << ", off " << off.track;
    for (const SwitchLook* state : {&on, &off}) {
        const char* name = state == &on ? "on" : "off";
        EXPECT_GE(state->edge, 3) << "the switch " << name << " fades into its row " << state->row;
        EXPECT_GE(contrast(state->knob, state->track), 3)
            << "the knob " << name << " " << state->knob << " on its track " << state->track;
    }
    EXPECT_GE(on.knobX - off.knobX, on.switchArea.width / 3) << "the knob sits at the on end, right";

    // Held down by a finger, the switch darkens where its state shows.
    for (const bool state : {true, false}) {
        toggle->setIsOn(state);
        const SwitchLook shown = look();
        const Vector2 middle{shown.switchArea.x + shown.switchArea.width / 2,
                             shown.switchArea.y + shown.switchArea.height / 2};
        Input::pressTouch(0, middle);
        const SwitchLook held = look();
        Input::releaseTouch(0, middle);
        world.frames(1);
        const test::Pixel& before = state ? shown.track : shown.knob;
        const test::Pixel& during = state ? held.track : held.knob;
        RecordProperty(state ? "held_on" : "held_off", std::to_string(contrast(before, during)));
        EXPECT_GE(contrast(before, during), 3)
            << (state ? "on" : "off") << ": " << before << " held " << during;
        EXPECT_EQ(toggle->isOn(), !state) << "the press is a click";
    }
}

} // namespace
} // namespace ob::scenes
