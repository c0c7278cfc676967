// On the copy that AdManager hands out at game over: after `delay` seconds of game time it asks
// for the advertisement once and removes itself (the copy AdManager keeps for every game over
// goes back to it inactive instead). A game started meanwhile drops the request, so no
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
    // Set by AdManager on the copy it keeps: done, the copy is deactivated, not destroyed.
    bool keptForReuse = false;

    void onFrame() override;

private:
    void finish();
};

} // namespace ob::game
