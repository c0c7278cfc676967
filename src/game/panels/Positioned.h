// A panel that slides between its hidden place (its local origin) and its shown place, and may
// slow the game while shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob::game {

class Positioned : public Component {
public:
    struct Tuning {
        Vector3 visiblePosition{0, 0, 0}; // the shown place, in its parent's units
        bool freezeTimeWhenVisible = false; // whether the game slows to a tenth while it arrives
    };
    Tuning tuning;

    // Shown or hidden: the one command its owners give it (the hint panels, the settings). A
    // panel told to show is switched on by its owner; hidden, it switches itself off once home.
    bool visible = false;

    void onFrame() override;
};

} // namespace ob::game
