#include "game/services/ShowDelayedAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/services/AdManager.h"
#include "game/services/PlaySession.h"

namespace ob::game {

void ShowDelayedAd::onFrame() {
    if (gameObject().isBeingDestroyed()) return;
    if (const PlaySession* session = PlaySession::Instance; session && session->inPlay()) {
        finish();
        return;
    }
    destroyTime += Time::deltaTime();
    if (destroyTime > delay) {
        if (adManager) adManager->ShowAdType("");
        finish();
    }
}

void ShowDelayedAd::finish() {
    if (keptForReuse)
        gameObject().setActive(false);
    else
        gameObject().destroy();
}

} // namespace ob::game
