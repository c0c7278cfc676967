/*
 * Keeps the number of lives and plays out the pause between losing one and flying on.
 * subtractOneLife updates the count and label, then shows the hearts and starts the continueGame
 * routine, unless that was the last life. The routine holds the spawner throughout, and resumes
 * the ship only after the hearts are gone and the hold is lifted.
 */
#include "game/player/PlayerHearts.h"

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
// The announcement, in seconds of game time: the sound after a pause, the hearts up a while
// longer, and a last breath before the ship flies on.
constexpr float kSoundAfter = 1;
constexpr float kHeartsAfterSound = 2;
constexpr float kResumeAfterHearts = 0.5f;
} // namespace

void PlayerHearts::onCreate() {
    registerInstance(this);
    audioSource_ = gameObject().getComponent<AudioSource>();
    // A starting count changed after this point first takes effect at restoreLives.
    lives_ = tuning.startingLives;
}

void PlayerHearts::onStart() {
    playerController_ = PlayerController::Instance;
    enemySpawner_ = EnemySpawner::Instance;
}

bool PlayerHearts::subtractOneLife() {
    lives_ -= 1;
    Vibration::pulse(kLostLifePulseSeconds, kLostLifePulseStrength);
    if (wiring.text) wiring.text->setText("x" + std::to_string(lives_));
    // From 3 lives, the first two losses leave 2 and 1 and return false; the third returns true,
    // with no hearts and no routine.
    if (lives_ == 0) return true;
    for (GameObject* heart : wiring.children)
        heart->setActive(true);
    startRoutine("ContinueGame", continueGame());
    return false;
}

void PlayerHearts::restoreLives() {
    lives_ = tuning.startingLives;
    if (wiring.text) wiring.text->setText("x" + std::to_string(lives_));
}

Routine PlayerHearts::continueGame() {
    if (enemySpawner_) enemySpawner_->pauseFor(EnemySpawner::PauseReason::LifeLost, true);
    co_await WaitSeconds{kSoundAfter};
    if (audioSource_ && !wiring.sounds.empty()) {
        audioSource_->clip =
            wiring.sounds[static_cast<std::size_t>(Random::range(0, static_cast<int>(wiring.sounds.size())))];
        audioSource_->play();
    }
    co_await WaitSeconds{kHeartsAfterSound};
    for (GameObject* heart : wiring.children)
        heart->setActive(false);
    co_await WaitSeconds{kResumeAfterHearts};
    // Lifts the hold set at the top of the routine, after waits of 1 + 2 + 0.5 = 3.5 seconds.
    if (enemySpawner_) enemySpawner_->pauseFor(EnemySpawner::PauseReason::LifeLost, false);
    if (playerController_) playerController_->continueGame();
    stopRoutines("ContinueGame");
}

} // namespace ob::game
