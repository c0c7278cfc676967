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
#include "game/planet/PlanetController.h"
#include "game/planet/SavedKeys.h"
#include "game/player/ControlLayout.h"
#include "game/player/PlayerController.h"
#include "game/powerups/Positioned.h"
#include "game/text/LanguageChoice.h"
#include "game/text/Texts.h"
#include "platform/controls/CameraShaker.h"

namespace ob::game {

void Settings::onCreate() { registerInstance(this); }

void Settings::onStart() {
    positioned = gameObject().getComponentInChildren<Positioned>(true);
    enemySpawner = EnemySpawner::Instance;
    playerController = PlayerController::Instance;
    planetController = PlanetController::Instance;
    if (auto* button = gameObject().getComponent<Button>()) button->addClickListener([this] { TogglePositioned(); });
    if (screenShakeToggle) {
        screenShakeToggle->setIsOnWithoutNotify(load(keys::screenShake) == 1);
        screenShakeToggle->addValueChangedListener([this](bool) { ToggleScreenShake(); });
    }
    if (effectsVolumeSlider) {
        effectsVolumeSlider->setValueWithoutNotify(load(keys::effectsVolume));
        effectsVolumeSlider->addValueChangedListener([this](float) { SetEffectsVolume(); });
    }
    ApplySavedChoices();
    if (graphicsToggle) {
        graphicsToggle->setIsOnWithoutNotify(load(keys::graphics) == 1);
        applyGraphics(graphicsToggle->isOn());
    }
}

void Settings::onFrame() {
    if (language_.changed()) showCaptions();
}

void Settings::showCaptions() {
    if (graphicsText) graphicsText->setText(graphicsCaption(graphicsToggle && graphicsToggle->isOn()));
    if (languageText) languageText->setText(LanguageChoice::label(LanguageChoice::stored()));
}

void Settings::TogglePositioned() {
    openendSettings = !openendSettings;
    if (positioned) {
        positioned->gameObject().setActive(openendSettings);
        positioned->visible = openendSettings;
    }
    pauseEverything(openendSettings);
    if (playerController) {
        if (enemySpawner && enemySpawner->inGame() && !openendSettings)
            playerController->ShowInputButtons();
        else
            playerController->HideInputButtons();
    }
}

void Settings::pauseEverything(bool state) {
    holdsPause_ = state;
    if (planetController) planetController->PlanetViewChange(state);
    if (playerController) playerController->PauseGame(state);
    if (!enemySpawner) return;
    enemySpawner->PauseFor(EnemySpawner::PauseReason::Settings, state);
    for (GameObject* object : enemySpawner->enemiesInScene())
        if (Enemy* enemy = object->getComponent<Enemy>()) enemy->PauseEnemy(state);
}

void Settings::TogglePostProcess() {
    const bool on = graphicsToggle && graphicsToggle->isOn();
    save(keys::graphics, on ? 1 : 0);
    applyGraphics(on);
}

void Settings::applyGraphics(bool on) {
    if (postProcess) postProcess->setActive(on);
    for (const auto& listener : graphicsListeners_) listener(on);
    showCaptions();
}

std::string_view Settings::graphicsCaption(bool high) {
    return Texts::get(high ? TextId::GraphicsHigh : TextId::GraphicsLow);
}

void Settings::addGraphicsListener(std::function<void(bool)> listener) {
    graphicsListeners_.push_back(std::move(listener));
}

void Settings::StartGame() {
    openendSettings = false;
    if (positioned) positioned->visible = false;
    // A game started with the panel open would otherwise stay frozen until two more clicks of the
    // settings button: the pauses this panel set end with it.
    if (holdsPause_) pauseEverything(false);
}

void Settings::ToggleScreenShake() {
    if (screenShakeToggle) save(keys::screenShake, screenShakeToggle->isOn() ? 1 : 0);
    ApplySavedChoices();
}

void Settings::SetEffectsVolume() {
    if (effectsVolumeSlider) save(keys::effectsVolume, effectsVolumeSlider->value());
    ApplySavedChoices();
}

void Settings::ChooseNextLanguage() {
    LanguageChoice::chooseNext();
    // The row names the choice at once; every other label follows in the next frame.
    showCaptions();
}

void Settings::ApplySavedChoices() {
    if (CameraShaker* shaker = CameraShaker::Instance) shaker->setAllowed(load(keys::screenShake) == 1);
    if (AudioSystem* audio = AudioSystem::instance()) {
        audio->setGroupVolume(AudioGroup::Effects, load(keys::effectsVolume));
        audio->setGroupVolume(AudioGroup::Music, load(keys::musicVolume));
    }
    Flashes::setStrength(load(keys::reduceEffects) == 1 ? kReducedFlashStrength : 1);
    if (ControlLayout* controls = ControlLayout::Instance) controls->ApplySaved();
    if (RenderSystem* render = RenderSystem::instance())
        render->setSceneScaleSetting(load(keys::renderScale));
    Screen::setFrameRateCap(load(keys::frameRateCap));
    Vibration::setEnabled(load(keys::vibration) == 1);
}

} // namespace ob::game
