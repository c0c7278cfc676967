// The menu's one button: "Play" on a playable planet (stores it as the planet to load and fades
// into "Game"), "Watch an ad to unlock" on a locked one (asks for a rewarded advertisement), and
// "Completed" on a complete one, which cannot be played again and shows as done. Its texts follow
// the player's language, also when it changes in the settings.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "platform/language/SystemLanguage.h"

#include <string>

namespace ob {
class Button;
class GameObject;
class Text;
} // namespace ob

namespace ob::game {

class DummyPlanet;
class MainMenuAdManager;

class MainMenuPlayButton : public Component, public SingleInstance<MainMenuPlayButton> {
public:
    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        DummyPlanet* openingPlanet = nullptr; // the planet selected when the menu opens
        // Shown while the selected planet is locked (a video sign beside the label); may be null.
        GameObject* lockedIcon = nullptr;
        // Shown while the selected planet is complete (a tick beside the label); may be null.
        GameObject* doneIcon = nullptr;
    };
    Wiring wiring;

    DummyPlanet* selectedPlanet() const { return selectedPlanet_; }
    // The menu's advertising, which a locked planet's press asks; found at start.
    MainMenuAdManager* adManager() const { return adManager_; }
    // The selected planet's state, as the label shows it.
    bool unlocked() const { return unlocked_; }
    bool completed() const { return completed_; }
    // The label, found at start, and its three texts in the player's language.
    Text* text() const { return text_; }
    const std::string& playText() const { return playText_; }
    const std::string& completedText() const { return completedText_; }
    const std::string& watchAdText() const { return watchAdText_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void changeSelectedPlanet(DummyPlanet* planet);
    void buttonClick();

private:
    void readTexts();
    void showLabel();

    MainMenuAdManager* adManager_ = nullptr;
    Text* text_ = nullptr;
    bool unlocked_ = true;
    DummyPlanet* selectedPlanet_ = nullptr;
    std::string playText_;
    std::string completedText_;
    std::string watchAdText_;
    bool completed_ = false;
    Button* button_ = nullptr;
    Language textsLanguage_ = Language::Other;

    // The label's designed place, beside the icon; without the icon it takes the button's middle.
    Vector2 labelBesideIcon_{0, 0};
};

} // namespace ob::game
