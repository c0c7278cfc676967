// The ten first-time information panels: each slides in the first time its enemy kind or pickup
// shows up, and one close button hides them all.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

#include <vector>

namespace ob {
class Button;
}

namespace ob::game {

class Positioned;

class ObjectsInformation : public Component, public SingleInstance<ObjectsInformation> {
public:
    std::vector<Positioned*> ChildList;
    std::vector<Button*> closeInfo;

    void onCreate() override;

    void ShowGenericEnemy() { show(0); }
    void ShowRunnerEnemy() { show(1); }
    void ShowShielderEnemy() { show(2); }
    void ShowTeleporterEnemy() { show(3); }
    void ShowExploderEnemy() { show(4); }
    void ShowBarrelInformation() { show(5); }
    void ShowUnlimitedAmmoInformation() { show(6); }
    void ShowUnlimitedEnergyInformation() { show(7); }
    void ShowBombInformation() { show(8); }
    void ShowSlowMotionInformation() { show(9); }

    void HideInformation();
    void CheckIfAlreadyDisplayed();

private:
    void show(std::size_t index);
};

} // namespace ob::game
