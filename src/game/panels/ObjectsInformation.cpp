/*
 * Gathers the panels and close buttons beneath its object, then picks panels by enum value.
 * Showing or hiding only sets a panel's flag; Positioned does the sliding.
 */
#include "game/panels/ObjectsInformation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/panels/Positioned.h"
#include "game/saved/SavedKeys.h"

namespace ob::game {

void ObjectsInformation::onCreate() {
    registerInstance(this);
    hintPanels_.clear();
    closeInfo_.clear();
    gameObject().getComponentsInChildren<Positioned>(hintPanels_);
    gameObject().getComponentsInChildren<Button>(closeInfo_);
    for (Button* button : closeInfo_)
        button->addClickListener([this] { hideInformation(); });
    checkIfAlreadyDisplayed();
}

// The flags are summed, so the test for a full set relies on each being saved as 0 or 1.
void ObjectsInformation::checkIfAlreadyDisplayed() {
    int seen = 0;
    for (const IntKey& flag : keys::informationFlags)
        seen += load(flag);
    if (seen != static_cast<int>(keys::informationFlags.size())) return;
    // Every hint has been seen: the set goes, and from now on there is no panel set.
    Instance = nullptr;
    gameObject().destroy();
}

void ObjectsInformation::show(Panel panel) {
    const auto index = static_cast<std::size_t>(panel);
    if (index >= hintPanels_.size()) return;
    hintPanels_[index]->visible = true;
    // A hidden panel switches itself off once home, so it must be active again to get the frames
    // that slide it in.
    hintPanels_[index]->gameObject().setActive(true);
}

void ObjectsInformation::hideInformation() {
    for (Positioned* panel : hintPanels_)
        panel->visible = false;
    // Normal speed returns at once, before the panels have slid home.
    Time::setTimeScale(1);
}

} // namespace ob::game
