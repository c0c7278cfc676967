// The menu's one button: "Play" on a playable planet (stores it as the planet to load and fades
// into "Game"), "Watch an ad to unlock" on a locked one (asks for a rewarded advertisement), and
// "Completed" on a complete one, which cannot be played again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

#include <string>

namespace ob {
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
    // Shown while the selected planet is locked (a padlock beside the label); may be null.
    GameObject* lockedIcon = nullptr;

    void onCreate() override;
    void onStart() override;

    void ChangeSelectedPlanet(DummyPlanet* planet);
    void ButtonClick();

private:
    void showLabel(const std::string& label);

    // The label's designed place, beside the icon; without the icon it takes the button's middle.
    Vector2 labelBesideIcon_{0, 0};
};

} // namespace ob::game
