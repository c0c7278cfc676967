#include "game/menus/SettingsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/menus/Settings.h"

namespace ob::game {

void SettingsScreen::showPage(std::size_t index) {
    if (index >= wiring.tabs.size()) return;
    page_ = index;
    for (std::size_t i = 0; i < wiring.tabs.size(); ++i) {
        const Tab& tab = wiring.tabs[i];
        const bool chosen = i == index;
        if (tab.page) tab.page->setActive(chosen);
        if (tab.button) tab.button->look = chosen ? tuning.chosenLook : tuning.otherLook;
    }
}

void SettingsScreen::onEnable() {
    showPage(page_);
    hold(wiring.settings && wiring.settings->settingsOpen());
}

void SettingsScreen::onDisable() {
    hold(false);
}

// The panel stays shown while it slides away after a game started with it open: the dim and the
// hold on the keys end with the pause, not with the slide.
void SettingsScreen::onFrame() {
    const bool open = wiring.settings && wiring.settings->settingsOpen();
    hold(open);
    if (open && Input::gamepadButtonDown(GamepadButton::B)) wiring.settings->togglePositioned();
}

void SettingsScreen::hold(bool open) {
    if (wiring.backdrop) wiring.backdrop->setActive(open);
    if (wiring.canvas) wiring.canvas->modal = open;
}

} // namespace ob::game
