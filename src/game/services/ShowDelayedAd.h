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
    struct Tuning {
        float delay = 3; // seconds of game time from game over to the advertisement
    };
    Tuning tuning;

    // AdManager hands the copy out at a game over: the count starts again, for that manager.
    void handOut(AdManager& manager) {
        destroyTime_ = 0;
        adManager_ = &manager;
    }
    // On the copy AdManager keeps: done, the copy is deactivated, not destroyed.
    void keepForReuse() { keptForReuse_ = true; }

    void onFrame() override;

private:
    void finish();

    float destroyTime_ = 0;
    AdManager* adManager_ = nullptr;
    bool keptForReuse_ = false;
};

} // namespace ob::game
