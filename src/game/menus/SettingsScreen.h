// The settings panel as a screen of its own: while it is open the scene behind is dimmed and takes
// no presses, no key reaches the widgets below it, the gamepad's B closes it, and its tabs show
// one page of settings at a time. A press on the panel between its widgets stops on the panel (it
// would otherwise reach the settings button the panel hangs from, and close it).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"

#include <cstddef>
#include <vector>

namespace ob {
class Canvas;
class GameObject;
} // namespace ob

namespace ob::game {

class Settings;

class SettingsScreen : public Component, public PointerHandler {
public:
    struct Tab {
        GameObject* page = nullptr;
        Button* button = nullptr;
    };

    // What the scene hands in.
    struct Wiring {
        Settings* settings = nullptr;
        // Over the whole screen, under the panel.
        GameObject* backdrop = nullptr;
        // The canvas of the panel: it takes every key while the panel is open.
        Canvas* canvas = nullptr;
        // In the order of the pages.
        std::vector<Tab> tabs;
    };
    Wiring wiring;

    struct Tuning {
        // How the chosen tab shows, and the others.
        ButtonLook chosenLook;
        ButtonLook otherLook;
    };
    Tuning tuning;

    // Shows that tab's page alone and marks the tab as chosen.
    void showPage(std::size_t index);
    std::size_t page() const { return page_; }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void hold(bool open);

    std::size_t page_ = 0;
};

} // namespace ob::game
