/*
 * Starts a game on a click: music, waves, player and settings are each told if they exist, then
 * the game-over panel and the button's own object are switched off. setShown switches the button
 * on again for another game.
 */
#include "game/menus/PlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/Settings.h"
#include "game/player/PlayerController.h"

namespace ob::game {

void PlayButton::onCreate() {
    // Both bases have a registerInstance, so each call names its base; through StartButton the
    // button can be reached without knowing this class.
    SingleInstance<PlayButton>::registerInstance(this);
    StartButton::registerInstance(this);
}

void PlayButton::setShown(bool shown) {
    gameObject().setActive(shown);
}

void PlayButton::onStart() {
    if (auto* button = gameObject().getComponent<Button>()) button->addClickListener([this] { startGame(); });
    buttonObject_ = &gameObject();
    settings_ = Settings::Instance;
    musicController_ = MusicController::Instance;
    enemySpawner_ = EnemySpawner::Instance;
    playerController_ = PlayerController::Instance;
}

void PlayButton::startGame() {
    if (musicController_) musicController_->startGame();
    if (enemySpawner_) enemySpawner_->startWaves();
    if (playerController_) playerController_->startGame();
    if (settings_) settings_->startGame();
    if (wiring.gameOverPanel) wiring.gameOverPanel->setActive(false);
    if (buttonObject_) buttonObject_->setActive(false);
}

} // namespace ob::game
