// On the copy that AdManager makes at game over: after `delay` seconds of game time it asks for
// the advertisement once and removes itself. A game started meanwhile drops the request, so no
// advertisement opens over play.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class AdManager;

class ShowDelayedAd : public Component {
public:
    float delay = 3;
    float destroyTime = 0;
    AdManager* adManager = nullptr;

    void onFrame() override;
};

} // namespace ob::game
