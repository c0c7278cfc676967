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
    thisGO = &gameObject();
    settings = Settings::Instance;
    musicController = MusicController::Instance;
    enemySpawner = EnemySpawner::Instance;
    playerController = PlayerController::Instance;
}

void PlayButton::StartGame() {
    if (musicController) musicController->StartGame();
    if (enemySpawner) enemySpawner->StartWaves();
    if (playerController) playerController->StartGame();
    if (settings) settings->StartGame();
    if (GameOver) GameOver->setActive(false);
    if (thisGO) thisGO->setActive(false);
}

} // namespace ob::game
