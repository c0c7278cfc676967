#include "game/panels/ObjectsInformation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/panels/Positioned.h"
#include "game/saved/SavedKeys.h"

namespace ob::game {

void ObjectsInformation::onCreate() {
    registerInstance(this);
    ChildList.clear();
    closeInfo.clear();
    gameObject().getComponentsInChildren<Positioned>(ChildList);
    gameObject().getComponentsInChildren<Button>(closeInfo);
    for (Button* button : closeInfo) button->addClickListener([this] { HideInformation(); });
    CheckIfAlreadyDisplayed();
}

void ObjectsInformation::CheckIfAlreadyDisplayed() {
    int seen = 0;
    for (const IntKey& flag : keys::informationFlags) seen += load(flag);
    if (seen != 10) return;
    // Every hint has been seen: the set goes, and from now on there is no panel set.
    Instance = nullptr;
    gameObject().destroy();
}

void ObjectsInformation::show(std::size_t index) {
    if (index >= ChildList.size()) return;
    ChildList[index]->visible = true;
    ChildList[index]->gameObject().setActive(true);
}

void ObjectsInformation::HideInformation() {
    for (Positioned* panel : ChildList) panel->visible = false;
    Time::setTimeScale(1);
}

} // namespace ob::game
