// Every widget of the settings, on every page and in every language, takes presses over at least
// 48 CSS pixels each way (about 9 mm) where a phone page shows it, 800x360 CSS pixels at a pixel
// ratio of 3, so 144 of its 2400x1080 pixels; and 48 pixels at 1280x720 on a desktop. The open
// panel fits the screen and lies over an information panel that was up when it opened.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/SceneNames.h"
#include "game/menus/Settings.h"
#include "game/menus/SettingsScreen.h"
#include "game/panels/ObjectsInformation.h"
#include "game/saved/SavedKeys.h"
#include "platform/language/SystemLanguage.h"
#include "scenes/Scenes.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace ob::scenes {
namespace {

constexpr Language kLanguages[] = {Language::English, Language::Spanish, Language::French,
                                   Language::German,  Language::Russian, Language::Portuguese,
                                   Language::Italian, Language::Dutch};

struct Display {
    int width, height;
    float minimum; // screen pixels a widget takes presses over, each way
};

bool isWidget(const GameObject& object) {
    return object.getComponent<Button>() || object.getComponent<Toggle>() || object.getComponent<Slider>();
}

bool takesPresses(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<const PointerHandler*>(c.get())) return true;
    return false;
}

Rect unite(const Rect& a, const Rect& b) {
    if (a.width <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The screen rectangle around every graphic whose presses go to `widget`: its own, and those of
// its shown descendants that have no handler of their own.
void touchArea(const GameObject& object, const GameObject& widget, Rect& area) {
    if (!object.activeInHierarchy() || (&object != &widget && takesPresses(object))) return;
    const auto* rect = object.getComponent<UiRect>();
    for (const auto& c : object.components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            graphic && rect && graphic->isActiveAndEnabled() && graphic->raycastTarget)
            area = unite(area, rect->screenRect());
    for (const Transform* child : object.transform().children())
        touchArea(child->gameObject(), widget, area);
}

void widgetsUnder(GameObject& object, std::vector<GameObject*>& found) {
    if (!object.activeInHierarchy()) return;
    if (isWidget(object)) found.push_back(&object);
    for (Transform* child : object.transform().children())
        widgetsUnder(child->gameObject(), found);
}

std::string pathOf(const Transform& t) {
    return t.parent() ? pathOf(*t.parent()) + "/" + t.gameObject().name() : t.gameObject().name();
}

class SettingsTouchTest : public ::testing::TestWithParam<std::tuple<std::string_view, Display>> {
protected:
    // Each widget shown now is big enough and pressed wherever it is touched, even at its corners.
    void checkWidgets(GameObject& root, const Display& display, Language language) {
        UiSystem& ui = *UiSystem::instance();
        ui.layout();
        std::vector<GameObject*> widgets;
        widgetsUnder(root, widgets);
        for (GameObject* widget : widgets) {
            Rect area;
            touchArea(*widget, *widget, area);
            const std::string where = pathOf(widget->transform()) + " in " +
                                      std::string(SystemLanguage::code(language)) + " at " +
                                      std::to_string(display.width);
            EXPECT_GE(area.width, display.minimum) << where;
            EXPECT_GE(area.height, display.minimum) << where;
            const float inset = 2;
            const Vector2 points[] = {{area.x + area.width / 2, area.y + area.height / 2},
                                      {area.x + inset, area.y + inset},
                                      {area.x + area.width - inset, area.y + inset},
                                      {area.x + inset, area.y + area.height - inset},
                                      {area.x + area.width - inset, area.y + area.height - inset}};
            for (const Vector2& p : points)
                EXPECT_EQ(ui.pressTarget(p), widget)
                    << where << ": a press at " << p.x << ", " << p.y << " goes elsewhere";
        }
    }
};

TEST_P(SettingsTouchTest, EveryWidgetIsAThumbWideAndThePanelFitsOverTheHints) {
    const auto [sceneName, display] = GetParam();
    for (Language language : kLanguages) {
        test::GameWorld world;
        Screen::setSize(display.width, display.height);
        SystemLanguage::setOverride(language);
        for (const game::IntKey& flag : game::keys::informationFlags)
            game::save(flag, 1);
        game::save(game::keys::firstGeneric, 0);
        registerScenes();
        world.engine().loadSceneNow(sceneName);
        world.frames(2);
        game::ObjectsInformation* hints = game::ObjectsInformation::Instance;
        if (hints) hints->showGenericEnemy();
        world.advance(1, 20);

        game::Settings& settings = *game::Settings::Instance;
        GameObject& root = settings.transform().parent()->gameObject();
        checkWidgets(root, display, language); // closed: the gear alone
        settings.gameObject().getComponent<Button>()->click();
        world.advance(1.5, 20);
        auto* screen = settings.gameObject().getComponentInChildren<game::SettingsScreen>();
        ASSERT_NE(screen, nullptr);
        for (std::size_t page = 0; page < screen->wiring.tabs.size(); ++page) {
            screen->showPage(page);
            checkWidgets(root, display, language);
        }

        const Rect panel = screen->gameObject().getComponent<UiRect>()->screenRect();
        EXPECT_GE(panel.x, 0);
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.x + panel.width, static_cast<float>(display.width))
            << "the panel is cut at the right";
        EXPECT_LE(panel.y + panel.height, static_cast<float>(display.height));
        if (hints) {
            // The hint is still up under the panel, and no press reaches it while the panel is open.
            const GameObject* close = world.scene().find("Close");
            ASSERT_TRUE(close && close->activeInHierarchy());
            const Vector2 at = close->getComponent<UiRect>()->screenCenter();
            UiSystem::instance()->layout();
            EXPECT_NE(UiSystem::instance()->pressTarget(at), close)
                << "the hint's close button lies over the panel";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsTouchTest,
                         ::testing::Combine(::testing::Values(game::kGameScene, game::kMainMenuScene),
                                            ::testing::Values(Display{1280, 720, 48},
                                                              Display{2400, 1080, 144})),
                         [](const auto& param) {
                             std::string name(std::get<0>(param.param));
                             std::erase(name, ' ');
                             return name + std::to_string(std::get<1>(param.param).width);
                         });

} // namespace
} // namespace ob::scenes
