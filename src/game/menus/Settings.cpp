/*
 * Runs the settings panel and applies the saved choices to the game. Controls save their value
 * first, and applySavedChoices then reads the keys and passes them to the audio, camera, screen
 * and other systems. Graphics quality goes its own way, through applyGraphics and its listeners.
 * Opening the panel pauses the planet view, the player and the enemies; closing it or starting a
 * game releases them.
 */
#include "game/menus/Settings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Vibration.h"
#include "engine/render/Flashes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/panels/Positioned.h"
#include "game/planet/PlanetController.h"
#include "game/player/ControlLayout.h"
#include "game/player/PlayerController.h"
#include "game/saved/SavedKeys.h"
#include "game/text/LanguageChoice.h"
#include "game/text/Texts.h"
#include "platform/controls/CameraShaker.h"

namespace ob::game {

void Settings::onCreate() {
    registerInstance(this);
}

void Settings::onStart() {
    positioned_ = gameObject().getComponentInChildren<Positioned>(true);
    enemySpawner_ = EnemySpawner::Instance;
    playerController_ = PlayerController::Instance;
    planetController_ = PlanetController::Instance;
    if (auto* button = gameObject().getComponent<Button>())
        button->addClickListener([this] { togglePositioned(); });
    if (wiring.screenShakeToggle) {
        // Shown without notifying and before the listener is added, so start-up does not save the
        // value again.
        wiring.screenShakeToggle->setIsOnWithoutNotify(load(keys::screenShake) == 1);
        wiring.screenShakeToggle->addValueChangedListener([this](bool) { toggleScreenShake(); });
    }
    if (wiring.effectsVolumeSlider) {
        wiring.effectsVolumeSlider->setValueWithoutNotify(load(keys::effectsVolume));
        wiring.effectsVolumeSlider->addValueChangedListener([this](float) { setEffectsVolume(); });
    }
    // Covers the saved choices except graphics, which the block below applies from its toggle.
    applySavedChoices();
    if (wiring.graphicsToggle) {
        wiring.graphicsToggle->setIsOnWithoutNotify(load(keys::graphics) == 1);
        applyGraphics(wiring.graphicsToggle->isOn());
    }
}

void Settings::onFrame() {
    if (language_.changed()) showCaptions();
}

void Settings::showCaptions() {
    // A missing toggle counts as off, so the caption then reads as low.
    if (wiring.graphicsText)
        wiring.graphicsText->setText(graphicsCaption(wiring.graphicsToggle && wiring.graphicsToggle->isOn()));
    if (wiring.languageText) wiring.languageText->setText(LanguageChoice::label(LanguageChoice::stored()));
}

void Settings::togglePositioned() {
    settingsOpen_ = !settingsOpen_;
    if (positioned_) {
        positioned_->gameObject().setActive(settingsOpen_);
        positioned_->visible = settingsOpen_;
    }
    pauseEverything(settingsOpen_);
    if (playerController_) {
        // The input buttons come back only when the panel closes during a game; with the panel
        // open, outside a game or without a spawner they are hidden.
        if (enemySpawner_ && enemySpawner_->inGame() && !settingsOpen_)
            playerController_->showInputButtons();
        else
            playerController_->hideInputButtons();
    }
}

void Settings::pauseEverything(bool state) {
    // Noted before anything is told, so startGame knows whether this panel has a pause to release.
    holdsPause_ = state;
    if (planetController_) planetController_->planetViewChange(state);
    if (playerController_) playerController_->pauseGame(state);
    // The enemies are reached through the spawner's list, so without a spawner there is nothing
    // more to pause.
    if (!enemySpawner_) return;
    enemySpawner_->pauseFor(EnemySpawner::PauseReason::Settings, state);
    for (GameObject* object : enemySpawner_->enemiesInScene())
        if (Enemy* enemy = object->getComponent<Enemy>()) enemy->pauseEnemy(state);
}

void Settings::togglePostProcess() {
    const bool on = wiring.graphicsToggle && wiring.graphicsToggle->isOn();
    // Saved here and not in applyGraphics, which also runs at start with the value just loaded.
    save(keys::graphics, on ? 1 : 0);
    applyGraphics(on);
}

void Settings::applyGraphics(bool on) {
    if (wiring.postProcess) wiring.postProcess->setActive(on);
    for (const auto& listener : graphicsListeners_)
        listener(on);
    // The graphics caption names the toggle's state, so it is refreshed with each change.
    showCaptions();
}

std::string_view Settings::graphicsCaption(bool high) {
    return Texts::get(high ? TextId::GraphicsHigh : TextId::GraphicsLow);
}

void Settings::addGraphicsListener(std::function<void(bool)> listener) {
    // The listener is not called with the present state; it first hears of it at the next
    // applyGraphics. One added before onStart therefore gets the saved quality, if there is a
    // toggle.
    graphicsListeners_.push_back(std::move(listener));
}

// Marks the panel closed even if it was never opened. Pauses are released only if this panel set
// them, so an ordinary start sends no resume calls from here.
void Settings::startGame() {
    settingsOpen_ = false;
    if (positioned_) positioned_->visible = false;
    // A game started with the panel open would otherwise stay frozen until two more clicks of the
    // settings button: the pauses this panel set end with it.
    if (holdsPause_) pauseEverything(false);
}

void Settings::toggleScreenShake() {
    // Must come before applySavedChoices, which takes the value from the saved key and not from
    // the toggle.
    if (wiring.screenShakeToggle) save(keys::screenShake, wiring.screenShakeToggle->isOn() ? 1 : 0);
    applySavedChoices();
}

void Settings::setEffectsVolume() {
    if (wiring.effectsVolumeSlider) save(keys::effectsVolume, wiring.effectsVolumeSlider->value());
    applySavedChoices();
}

void Settings::chooseNextLanguage() {
    LanguageChoice::chooseNext();
    // The row names the choice at once; every other label follows in the next frame.
    showCaptions();
}

// Uses only saved keys and shared instances, no state of a Settings object, so SavedChoice can
// call it from its listeners. It applies the whole set again whichever key changed, and skips a
// camera shaker, audio, control layout or render system that does not exist.
void Settings::applySavedChoices() {
    if (CameraShaker* shaker = CameraShaker::Instance) shaker->setAllowed(load(keys::screenShake) == 1);
    if (AudioSystem* audio = AudioSystem::instance()) {
        audio->setGroupVolume(AudioGroup::Effects, load(keys::effectsVolume));
        audio->setGroupVolume(AudioGroup::Music, load(keys::musicVolume));
    }
    // The key is stored the other way round from the strength: 1 asks for the reduced flashes, any
    // other value gives full strength 1.
    Flashes::setStrength(load(keys::reduceEffects) == 1 ? kReducedFlashStrength : 1);
    if (ControlLayout* controls = ControlLayout::Instance) controls->applySaved();
    if (RenderSystem* render = RenderSystem::instance())
        render->setSceneScaleSetting(load(keys::renderScale));
    Screen::setFrameRateCap(load(keys::frameRateCap));
    Vibration::setEnabled(load(keys::vibration) == 1);
}

} // namespace ob::game
