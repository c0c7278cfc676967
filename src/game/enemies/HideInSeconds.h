// Hides its object a fixed time after it was shown.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class HideInSeconds : public Component {
public:
    float nextHide = 0;
    float duration = 3;

    void onFrame() override;
};

} // namespace ob::game
