#include "game/player/PlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/player/PlayerController.h"

namespace ob::game {

void PlayButton::onCreate() { registerInstance(this); }

void PlayButton::onStart() {
    if (auto* button = gameObject().getComponent<Button>()) button->addClickListener([this] { StartGame(); });
    thisGO = &gameObject();
    // The settings panel is fetched here too once the settings subsystem exists.
    musicController = MusicController::Instance;
    enemySpawner = EnemySpawner::Instance;
    playerController = PlayerController::Instance;
}

void PlayButton::StartGame() {
    if (musicController) musicController->StartGame();
    if (enemySpawner) enemySpawner->StartWaves();
    if (playerController) playerController->StartGame();
    // An open settings panel is closed here once the settings subsystem exists.
    if (GameOver) GameOver->setActive(false);
    if (thisGO) thisGO->setActive(false);
}

} // namespace ob::game
