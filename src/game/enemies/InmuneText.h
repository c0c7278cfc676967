// The label that tells a hit was shrugged off: it rises on the canvas and hides itself.
#pragma once

#include "engine/core/Component.h"
#include "game/pools/IPooledObject.h"

namespace ob::game {

class InmuneText : public Component, public IPooledObject {
public:
    float nextHide = 0;
    float hideTime = 0.3f;

    void onFrame() override;
    void OnObjectSpawn() override {}
    // The enemy that shows the label moves it under the canvas: room for it there from the start.
    void onPrepare() override;
};

} // namespace ob::game
