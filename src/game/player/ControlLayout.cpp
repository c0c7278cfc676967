#include "game/player/ControlLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"
#include "game/saved/SavedKeys.h"

#include <algorithm>

namespace ob::game {

void ControlLayout::onCreate() {
    registerInstance(this);
}

void ControlLayout::onStart() {
    applySaved();
}

void ControlLayout::add(UiRect& control) {
    placements_.push_back({&control, control.anchorMin, control.anchoredPosition()});
}

void ControlLayout::apply(float size, bool mirrored) {
    for (const Placement& placement : placements_) {
        UiRect& control = *placement.control;
        const Vector2 anchor{mirrored ? 1 - placement.anchor.x : placement.anchor.x, placement.anchor.y};
        const Vector2 offset{mirrored ? -placement.offset.x : placement.offset.x, placement.offset.y};
        control.anchorMin = control.anchorMax = anchor;
        // Scaled about its centre, a control keeps its share of margin to the screen's edges.
        control.setAnchoredPosition(offset * size);
        control.transform().setLocalScale({size, size, 1});
    }
}

// A size from an imported file is held to what the settings offer, and a little more.
void ControlLayout::applySaved() {
    apply(std::clamp(load(keys::controlSize), kSmallest, kLargest), load(keys::leftHanded) == 1);
}

} // namespace ob::game
