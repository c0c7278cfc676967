#include "game/menus/PlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/Settings.h"
#include "game/player/PlayerController.h"

namespace ob::game {

void PlayButton::onCreate() {
    SingleInstance<PlayButton>::registerInstance(this);
    StartButton::registerInstance(this);
}

void PlayButton::setShown(bool shown) { gameObject().setActive(shown); }

void PlayButton::onStart() {
    if (auto* button = gameObject().getComponent<Button>()) button->addClickListener([this] { StartGame(); });
    buttonObject_ = &gameObject();
    settings_ = Settings::Instance;
    musicController_ = MusicController::Instance;
    enemySpawner_ = EnemySpawner::Instance;
    playerController_ = PlayerController::Instance;
}

void PlayButton::StartGame() {
    if (musicController_) musicController_->StartGame();
    if (enemySpawner_) enemySpawner_->StartWaves();
    if (playerController_) playerController_->StartGame();
    if (settings_) settings_->StartGame();
    if (wiring.GameOver) wiring.GameOver->setActive(false);
    if (buttonObject_) buttonObject_->setActive(false);
}

} // namespace ob::game
