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

void Settings::onCreate() { registerInstance(this); }

void Settings::onStart() {
    positioned_ = gameObject().getComponentInChildren<Positioned>(true);
    enemySpawner_ = EnemySpawner::Instance;
    playerController_ = PlayerController::Instance;
    planetController_ = PlanetController::Instance;
    if (auto* button = gameObject().getComponent<Button>()) button->addClickListener([this] { TogglePositioned(); });
    if (wiring.screenShakeToggle) {
        wiring.screenShakeToggle->setIsOnWithoutNotify(load(keys::screenShake) == 1);
        wiring.screenShakeToggle->addValueChangedListener([this](bool) { ToggleScreenShake(); });
    }
    if (wiring.effectsVolumeSlider) {
        wiring.effectsVolumeSlider->setValueWithoutNotify(load(keys::effectsVolume));
        wiring.effectsVolumeSlider->addValueChangedListener([this](float) { SetEffectsVolume(); });
    }
    ApplySavedChoices();
    if (wiring.graphicsToggle) {
        wiring.graphicsToggle->setIsOnWithoutNotify(load(keys::graphics) == 1);
        applyGraphics(wiring.graphicsToggle->isOn());
    }
}

void Settings::onFrame() {
    if (language_.changed()) showCaptions();
}

void Settings::showCaptions() {
    if (wiring.graphicsText) wiring.graphicsText->setText(graphicsCaption(wiring.graphicsToggle && wiring.graphicsToggle->isOn()));
    if (wiring.languageText) wiring.languageText->setText(LanguageChoice::label(LanguageChoice::stored()));
}

void Settings::TogglePositioned() {
    openendSettings_ = !openendSettings_;
    if (positioned_) {
        positioned_->gameObject().setActive(openendSettings_);
        positioned_->visible = openendSettings_;
    }
    pauseEverything(openendSettings_);
    if (playerController_) {
        if (enemySpawner_ && enemySpawner_->inGame() && !openendSettings_)
            playerController_->ShowInputButtons();
        else
            playerController_->HideInputButtons();
    }
}

void Settings::pauseEverything(bool state) {
    holdsPause_ = state;
    if (planetController_) planetController_->PlanetViewChange(state);
    if (playerController_) playerController_->PauseGame(state);
    if (!enemySpawner_) return;
    enemySpawner_->PauseFor(EnemySpawner::PauseReason::Settings, state);
    for (GameObject* object : enemySpawner_->enemiesInScene())
        if (Enemy* enemy = object->getComponent<Enemy>()) enemy->PauseEnemy(state);
}

void Settings::TogglePostProcess() {
    const bool on = wiring.graphicsToggle && wiring.graphicsToggle->isOn();
    save(keys::graphics, on ? 1 : 0);
    applyGraphics(on);
}

void Settings::applyGraphics(bool on) {
    if (wiring.postProcess) wiring.postProcess->setActive(on);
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
    openendSettings_ = false;
    if (positioned_) positioned_->visible = false;
    // A game started with the panel open would otherwise stay frozen until two more clicks of the
    // settings button: the pauses this panel set end with it.
    if (holdsPause_) pauseEverything(false);
}

void Settings::ToggleScreenShake() {
    if (wiring.screenShakeToggle) save(keys::screenShake, wiring.screenShakeToggle->isOn() ? 1 : 0);
    ApplySavedChoices();
}

void Settings::SetEffectsVolume() {
    if (wiring.effectsVolumeSlider) save(keys::effectsVolume, wiring.effectsVolumeSlider->value());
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
