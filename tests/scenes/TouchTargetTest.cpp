// Every control of every screen takes a press anywhere in a square of 48 CSS pixels (about 9 mm)
// around the point a player aims at, on the phone page (800x360 CSS at 3 pixels each) and at
// 1280x720 on a desktop: no neighbour takes part of it and no edge of its picture cuts it short.
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/SceneNames.h"
#include "game/panels/ObjectsInformation.h"
#include "game/saved/SavedKeys.h"
#include "platform/ads/SponsorCardService.h"
#include "platform/controls/FixedJoystick.h"
#include "scenes/Scenes.h"
#include "scenes/SponsorCardLook.h"
#include "scenes/UiKit.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace ob::scenes {
namespace {

struct Screen2 {
    int width, height;
    float pixelsPerCssPixel;
};
constexpr Screen2 kPhonePage{2400, 1080, 3};
constexpr Screen2 kDesktop{1280, 720, 1};
constexpr float kSmallestTouchCss = 48;

struct TouchCase {
    const char* name;
    std::string_view scene;
    // Brings the screen to the state the case is about.
    std::function<void(test::GameWorld&)> show;
    // Controls that must be among the ones checked, so that a case never passes on an empty screen.
    std::vector<std::string> expected;
};

std::string pathOf(const Transform& t) {
    return t.parent() ? pathOf(*t.parent()) + "/" + t.gameObject().name() : t.gameObject().name();
}

// Whether the object takes presses as a control: a button or switch that can be pressed, a slider
// that can be dragged, the joystick.
bool isControl(const GameObject& object) {
    if (const auto* press = object.getComponent<Button>())
        return press->isActiveAndEnabled() && press->interactable;
    if (const auto* slider = object.getComponent<Slider>())
        return slider->isActiveAndEnabled() && slider->draggable;
    if (const auto* toggle = object.getComponent<Toggle>())
        return toggle->isActiveAndEnabled() && toggle->interactable;
    const auto* stick = object.getComponent<FixedJoystick>();
    return stick && stick->isActiveAndEnabled();
}

// Where a player aims at a control: its middle, or a slider's handle at either end and halfway.
std::vector<Vector2> aimPoints(const GameObject& control) {
    const Rect box = control.getComponent<UiRect>()->screenRect();
    const float middle = box.y + box.height / 2;
    if (control.getComponent<Slider>())
        return {{box.x, middle}, {box.x + box.width / 2, middle}, {box.x + box.width, middle}};
    return {{box.x + box.width / 2, middle}};
}

void collectControls(const Transform& node, std::vector<const GameObject*>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    if (object.getComponent<UiRect>() && isControl(object)) out.push_back(&object);
    for (const Transform* child : node.children())
        collectControls(*child, out);
}

// The controls a player can reach: a modal canvas (a sponsor card, the open settings) covers the
// scene, and only its own are.
std::vector<const GameObject*> reachableControls(const Scene& scene) {
    const Transform* top = nullptr;
    for (const Transform* root : scene.roots())
        if (const auto* over = root->gameObject().getComponent<Canvas>(); over && over->modal) top = root;
    std::vector<const GameObject*> controls;
    for (const Transform* root : scene.roots())
        if (!top || root == top) collectControls(*root, controls);
    return controls;
}

constexpr int kSteps = 9;

// The points of a square of `side` pixels around `aim`, kSteps by kSteps, that press something
// else than `control`; `taker` is the last thing they pressed.
int missesAround(const UiSystem& ui, const GameObject& control, Vector2 aim, float side, Screen2 screen,
                 const GameObject*& taker) {
    int missed = 0;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            const Vector2 probe{aim.x + (static_cast<float>(i) / (kSteps - 1) - 0.5f) * (side - 2),
                                aim.y + (static_cast<float>(j) / (kSteps - 1) - 0.5f) * (side - 2)};
            // Past the screen's edge a finger is stopped by the edge itself.
            if (probe.x < 0 || probe.y < 0 || probe.x >= screen.width || probe.y >= screen.height) continue;
            const GameObject* got = ui.pressTarget(probe);
            if (got != &control) {
                ++missed;
                taker = got;
            }
        }
    return missed;
}

// The sponsor card as its service opens it, above every canvas of the scene: the video card
// counting down with its Skip, the rewarded one watched, with Close alone.
void showSponsorCard(test::GameWorld& world, std::string_view placement, bool watched) {
    static SponsorCardService cards{buildSponsorCard};
    cards.initialize("", true);
    cards.load(placement);
    cards.show(placement, {});
    if (watched) world.advance(SponsorCardService::kCountdownSeconds + 1);
}

const std::vector<TouchCase>& cases() {
    static const std::vector<TouchCase> list = {
        {"SplashDifficulty",
         game::kSplashScene,
         [](test::GameWorld& world) {
             world.scene().find("Canvas")->transform().find("SelectDificulty")->gameObject().setActive(true);
         },
         {"Dificulty0", "Dificulty1", "Dificulty2"}},
        {"Menu",
         game::kMainMenuScene,
         [](test::GameWorld&) {},
         {"PreviousPlanet", "NextPlanet", "PlayButton", "SettingsButton", "MusicVolume"}},
        {"GameStart",
         game::kGameScene,
         [](test::GameWorld&) {},
         {"StartButton", "SettingsButton", "GoToMainMenu", "MusicVolume"}},
        {"GamePlaying",
         game::kGameScene,
         [](test::GameWorld& world) { world.startGame(); },
         {"Joystick", "FireButton", "LaserButton", "PreviousTrack", "NextTrack", "MusicVolume",
          "SettingsButton", "GoToMainMenu"}},
        {"GameHint",
         game::kGameScene,
         [](test::GameWorld& world) {
             world.startGame();
             game::ObjectsInformation::Instance->showGenericEnemy();
             // It slides in as the game slows to a tenth.
             world.advance(20);
         },
         {"Close"}},
        {"VideoCard",
         game::kGameScene,
         [](test::GameWorld& world) { showSponsorCard(world, "video", false); },
         {"Skip"}},
        {"RewardedCard",
         game::kMainMenuScene,
         [](test::GameWorld& world) { showSponsorCard(world, "rewardedVideo", true); },
         {"Close"}},
    };
    return list;
}

class TouchTargetTest : public ::testing::TestWithParam<std::tuple<std::size_t, Screen2>> {};

TEST_P(TouchTargetTest, EveryControlTakesAThumbAroundWhereItIsAimedAt) {
    const auto [index, screen] = GetParam();
    const TouchCase& c = cases()[index];
    test::GameWorld world;
    Screen::setSize(screen.width, screen.height);
    // Both weapons are unlocked and the first planet restored, so the fire and laser buttons and
    // the way back to the menu are there; the game is played on the second planet.
    game::save(game::keys::firstEnemyAwake, 1);
    game::save(game::keys::unlockLaser, 1);
    game::savePlanetPercent(game::keys::kStartingPlanet, 1);
    game::save(game::keys::planetToLoad, "planetice");
    registerScenes();
    world.engine().loadSceneNow(c.scene);
    world.frames(2);
    c.show(world);
    world.frames(1);
    UiSystem& ui = world.systems().ui;
    ui.layout();

    const float side = kSmallestTouchCss * screen.pixelsPerCssPixel;
    std::set<std::string> checked;
    for (const GameObject* control : reachableControls(world.scene())) {
        const std::string path = pathOf(control->transform());
        for (const Vector2& aim : aimPoints(*control)) {
            // Off the screen (a panel waiting above the top edge): nothing can press it there.
            if (aim.x < 0 || aim.y < 0 || aim.x > screen.width || aim.y > screen.height) continue;
            checked.insert(control->name());
            const GameObject* taker = nullptr;
            const int missed = missesAround(ui, *control, aim, side, screen, taker);
            EXPECT_EQ(missed, 0) << c.name << ": " << path << " aimed at (" << aim.x << ", " << aim.y
                                 << ") misses " << missed << " of " << kSteps * kSteps << " points of a "
                                 << side << " pixel square, the last taken by "
                                 << (taker ? pathOf(taker->transform()) : "nothing");
        }
    }
    for (const std::string& name : c.expected)
        EXPECT_TRUE(checked.count(name)) << c.name << ": " << name << " not on the screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchTargetTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, cases().size()),
                                            ::testing::Values(kDesktop, kPhonePage)),
                         [](const auto& param) {
                             return std::string(cases()[std::get<0>(param.param)].name) +
                                    std::to_string(std::get<1>(param.param).width);
                         });

} // namespace
} // namespace ob::scenes
