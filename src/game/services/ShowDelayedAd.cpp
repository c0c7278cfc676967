/*
 * Counts game time frame by frame, then asks the manager for the ad and retires through finish().
 */
#include "game/services/ShowDelayedAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/services/AdManager.h"
#include "game/services/PlaySession.h"

namespace ob::game {

void ShowDelayedAd::onFrame() {
    if (gameObject().isBeingDestroyed()) return;
    // Checked before the count, so a game begun by the frame the delay runs out still drops the
    // request.
    if (const PlaySession* session = PlaySession::Instance; session && session->inPlay()) {
        finish();
        return;
    }
    destroyTime_ += Time::deltaTime();
    if (destroyTime_ > tuning.delay) {
        if (adManager_) adManager_->showAdType("");
        finish();
    }
}

void ShowDelayedAd::finish() {
    if (keptForReuse_)
        gameObject().setActive(false);
    else
        gameObject().destroy();
}

} // namespace ob::game
