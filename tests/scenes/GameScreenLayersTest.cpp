// The layers of the game screen as the real GL backend draws them: the interface, the settings and
// an open hint panel cover the bars and labels that follow enemies, and the hint panel hides the
// interface under it. Each check compares a frame with one in which the covered thing is absent.
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menus/Settings.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/DrawnWorldTest.h"
#include "support/GameWorld.h"
#include "support/GlTestContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace ob::scenes {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class GameScreenLayersTest : public test::DrawnWorldTest<> {
protected:
    // One frame drawn by the backend; the frames between these run headless, which is quicker.
    test::FramePixels drawn() {
        world.systems().render.setBackend(backend);
        world.frames(1);
        test::FramePixels frame;
        EXPECT_TRUE(frame.read(*backend));
        world.systems().render.setBackend(nullptr);
        return frame;
    }
    static Rect screenRect(const GameObject& object) {
        const UiRect* rect = object.getComponent<UiRect>();
        return rect ? rect->screenRect() : Rect{0, 0, 0, 0};
    }
    Transform& canvas() {
        GameObject* found = world.scene().find("Canvas");
        EXPECT_NE(found, nullptr);
        return found ? found->transform() : world.scene().createObject("Missing canvas").transform();
    }

    // The largest difference of one channel between two frames inside a rectangle, less `inset`.
    static int largestChange(const test::FramePixels& a, const test::FramePixels& b, const Rect& r,
                             float inset) {
        int largest = 0;
        for (int y = static_cast<int>(r.y + inset); y < static_cast<int>(r.y + r.height - inset); ++y)
            for (int x = static_cast<int>(r.x + inset); x < static_cast<int>(r.x + r.width - inset); ++x) {
                const test::Pixel p = a.at(x, y), q = b.at(x, y);
                largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        return largest;
    }
};

// Once fixed: "IMMUNE" labels, moved into the canvas when they show, covered the open settings
// panel (and every other part of the interface).
TEST_F(GameScreenLayersTest, TheGearAndTheSettingsPanelCoverTheBarsAndLabelsOfEnemies) {
    for (const game::IntKey& flag : game::keys::informationFlags)
        game::save(flag, 1);
    world.loadGame();
    world.frames(2);
    world.startGame();
    ASSERT_NE(game::Settings::Instance, nullptr);
    game::Settings& settings = *game::Settings::Instance;
    settings.togglePositioned();
    world.advance(3); // the opening fade clears
    // Where the panel slides to, so that it stands still from frame to frame.
    settings.positioned()->transform().setLocalPosition(settings.positioned()->tuning.visiblePosition);
    const test::FramePixels before = drawn();

    const Rect gear = screenRect(settings.gameObject());
    const Rect panel = screenRect(settings.positioned()->gameObject());
    Transform* bar = canvas().find("HealthBar(Clone)");
    ASSERT_NE(bar, nullptr);
    bar->gameObject().setActive(true);
    bar->setPosition({gear.x + gear.width / 2, gear.y + gear.height / 2, 0});
    GameObject* label = game::ObjectPooler::Instance->spawnFromPool(
        game::poolTags::ImmunityText, {panel.x + panel.width / 2, panel.y + panel.height / 2, 0},
        math::identity());
    ASSERT_NE(label, nullptr);
    label->transform().setParent(&canvas(), true);
    const test::FramePixels after = drawn();

    EXPECT_LE(largestChange(before, after, gear, gear.width / 4), 4) << "the bar shows on the gear";
    // The panel lets a little of the scene through, never a label at full strength.
    EXPECT_LE(largestChange(before, after, panel, 30), 40) << "the label shows over the settings";
}

// Once fixed: the progress label showed through an open hint panel.
TEST_F(GameScreenLayersTest, AnOpenHintPanelHidesTheProgressLabelUnderIt) {
    world.loadGame();
    world.frames(2);
    world.startGame();
    ASSERT_NE(game::ObjectsInformation::Instance, nullptr);
    game::Positioned& hint = *game::ObjectsInformation::Instance->hintPanels()[0];
    Transform* score = canvas().find("Score");
    Text* progress = score ? score->gameObject().getComponent<Text>() : nullptr;
    ASSERT_NE(progress, nullptr);
    // A hint panel held over the progress label, which it passes on its way in and out.
    hint.tuning.visiblePosition.y = -250;
    world.advance(3); // the opening fade clears
    game::ObjectsInformation::Instance->showGenericEnemy();
    world.frames(1);
    hint.transform().setLocalPosition(hint.tuning.visiblePosition);
    const Rect under = screenRect(progress->gameObject());
    ASSERT_GE(screenRect(hint.gameObject()).y + screenRect(hint.gameObject()).height, under.y + under.height);
    const test::FramePixels shown = drawn();
    const std::string text = progress->text();
    progress->setText("");
    const test::FramePixels absent = drawn();
    progress->setText(text);
    EXPECT_LE(largestChange(shown, absent, under, 0), 2) << "the label shows through the panel";
}

} // namespace
} // namespace ob::scenes
