/*
 * Counts lost lives and, while some remain, runs a timed announcement for the loss.
 * SubtractOneLife shakes the device and rewrites the label, then either reports the end or starts
 * the ContinueGame routine. That routine holds the enemy spawner, plays a drawn sound, hides the
 * hearts, frees the spawner and hands over to the player controller.
 */
#include "game/player/PlayerHearths.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Vibration.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemySpawner.h"
#include "game/player/PlayerController.h"

#include <string>

namespace ob::game {

namespace {
// The player feels each lost life, the last one too.
constexpr float kLostLifePulseSeconds = 0.2f;
constexpr float kLostLifePulseStrength = 0.8f;
} // namespace

void PlayerHearths::onCreate() {
    registerInstance(this);
    aud = gameObject().getComponent<AudioSource>();
    // Keeps the count as it stands at creation, since play spends lifes itself; RestoreLives
    // copies it back.
    startingLifes_ = lifes;
}

void PlayerHearths::onStart() {
    playerController = PlayerController::Instance;
    enemySpawner = EnemySpawner::Instance;
}

bool PlayerHearths::SubtractOneLife() {
    lifes -= 1;
    Vibration::pulse(kLostLifePulseSeconds, kLostLifePulseStrength);
    if (text) text->setText("x" + std::to_string(lifes));
    if (lifes == 0) return true;
    for (GameObject* heart : childs) heart->setActive(true);
    startRoutine("ContinueGame", ContinueGame());
    return false;
}

void PlayerHearths::RestoreLives() {
    lifes = startingLifes_;
    if (text) text->setText("x" + std::to_string(lifes));
}

Routine PlayerHearths::ContinueGame() {
    if (enemySpawner) enemySpawner->PauseFor(EnemySpawner::PauseReason::LifeLost, true);
    co_await WaitSeconds{1};
    // With no sounds there is nothing to draw an index from, so the announcement stays silent but
    // keeps its timing.
    if (aud && !sounds.empty()) {
        aud->clip = sounds[static_cast<std::size_t>(Random::range(0, static_cast<int>(sounds.size())))];
        aud->play();
    }
    co_await WaitSeconds{2};
    for (GameObject* heart : childs) heart->setActive(false);
    co_await WaitSeconds{0.5f};
    if (enemySpawner) enemySpawner->PauseFor(EnemySpawner::PauseReason::LifeLost, false);
    if (playerController) playerController->ContinueGame();
    stopRoutines("ContinueGame");
}

} // namespace ob::game
