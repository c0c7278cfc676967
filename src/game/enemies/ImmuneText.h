// The label that tells a hit was shrugged off: it rises on the canvas and hides itself.
#pragma once

#include "engine/core/Component.h"
#include "game/pools/PooledObject.h"

namespace ob::game {

class ImmuneText : public Component, public PooledObject {
public:
    struct Tuning {
        float hideTime = 0.3f; // seconds of game time shown, 0 or more
    };
    Tuning tuning;

    void onFrame() override;
    void onObjectSpawn() override {}
    // The enemy that shows the label moves it under the canvas: room for it there from the start.
    void onPrepare() override;

private:
    float nextHide_ = 0; // seconds shown so far
};

} // namespace ob::game
