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
};

} // namespace ob::game
