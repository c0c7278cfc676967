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
class MainMenuADSManager;

class MainMenuPlayButton : public Component, public SingleInstance<MainMenuPlayButton> {
public:
    MainMenuADSManager* AdManager = nullptr;
    Text* text = nullptr;
    bool unlocked = true;
    DummyPlanet* selectedPlanet = nullptr;
    std::string playText;
    std::string completedText;
    std::string watchAdText;
    bool completed = false;
    // Shown while the selected planet is locked (a video sign beside the label); may be null.
    GameObject* lockedIcon = nullptr;
    // Shown while the selected planet is complete (a tick beside the label); may be null.
    GameObject* doneIcon = nullptr;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void ChangeSelectedPlanet(DummyPlanet* planet);
    void ButtonClick();

private:
    void readTexts();
    void showLabel();

    Button* button_ = nullptr;
    Language textsLanguage_ = Language::Other;

    // The label's designed place, beside the icon; without the icon it takes the button's middle.
    Vector2 labelBesideIcon_{0, 0};
};

} // namespace ob::game
