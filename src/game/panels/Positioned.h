// A panel that slides between its hidden place (its local origin) and its shown place, and may
// slow the game while shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob::game {

class Positioned : public Component {
public:
    Vector3 visiblePosition{0, 0, 0};
    bool visible = false;
    bool frezeTimeAtVisible = false;

    void onFrame() override;
};

} // namespace ob::game
