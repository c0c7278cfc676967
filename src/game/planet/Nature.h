// A tree or plant that grows from nothing to its full size once told to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob::game {

class Nature : public Component {
public:
    Vector3 originalScale{1, 1, 1};
    bool growing = false;
    bool alreadyGrow = false;

    void onCreate() override;
    void onFrame() override;

    void StartGrowing() { growing = true; }
};

} // namespace ob::game
