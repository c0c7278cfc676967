// The settings button and its sliding panel: opening it pauses the ship, the waves and every listed
// enemy, hides the ship's controls and shows the whole planet; the panel switches graphics quality,
// screen shake, the sound-effects volume and the language, and keeps each choice for the next run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/text/LanguageWatch.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ob {
class GameObject;
class Slider;
class Text;
class Toggle;
} // namespace ob

namespace ob::game {

class EnemySpawner;
class PlanetController;
class PlayerController;
class Positioned;

class Settings : public Component, public SingleInstance<Settings> {
public:
    // What the scene hands in; any of them may be left out of a scene.
    struct Wiring {
        GameObject* postProcess = nullptr; // on with the high graphics choice
        Toggle* graphicsToggle = nullptr;
        Text* graphicsText = nullptr; // the graphics row's caption
        // The player's own switches, saved between runs.
        Toggle* screenShakeToggle = nullptr;
        Slider* effectsVolumeSlider = nullptr;
        // The language row's value: the chosen language's name, or "Device".
        Text* languageText = nullptr;
    };
    Wiring wiring;

    // Whether the panel is open now.
    bool settingsOpen() const { return settingsOpen_; }
    // The sliding panel under the button, found at start; null when the scene has none.
    Positioned* positioned() const { return positioned_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void togglePositioned();
    void togglePostProcess();
    void startGame();
    void toggleScreenShake();
    void setEffectsVolume();
    // The language row's press: the next language of its cycle, stored and shown at once.
    void chooseNextLanguage();

    // Called with the new state whenever the graphics switch changes (the lens flares follow it).
    void addGraphicsListener(std::function<void(bool high)> listener);

    // The saved choices applied: screen shake to the camera, the two volumes to the mix, the
    // reduced effects to the flashes, the controls' size and hand to the controls, the render
    // scale and the frame-rate cap to the frame, the vibration switch to the device; the splash
    // calls it too, so the choices hold from the first frame of a run.
    static void applySavedChoices();
    // The share of their strength flashes keep when the player asks for fewer effects.
    static constexpr float kReducedFlashStrength = 0.35f;
    // The graphics switch's caption for each state, in the player's language.
    static std::string_view graphicsCaption(bool high);

private:
    void pauseEverything(bool state);
    // The effects of a graphics choice: post-processing, the listeners, the caption.
    void applyGraphics(bool high);
    // The captions this panel writes itself, in the language the player reads now.
    void showCaptions();

    bool settingsOpen_ = false;
    Positioned* positioned_ = nullptr;
    PlayerController* playerController_ = nullptr;
    PlanetController* planetController_ = nullptr;
    EnemySpawner* enemySpawner_ = nullptr;
    std::vector<std::function<void(bool)>> graphicsListeners_;
    // Whether this panel holds the pauses now, so that a game start releases exactly those.
    bool holdsPause_ = false;
    LanguageWatch language_;
};

} // namespace ob::game
