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
    // The panels in the order of their child objects, which is the order of keys::informationFlags.
    enum class Panel {
        GenericEnemy,
        RunnerEnemy,
        ShielderEnemy,
        TeleporterEnemy,
        ExploderEnemy,
        Barrel,
        UnlimitedAmmo,
        UnlimitedEnergy,
        Bomb,
        SlowMotion,
    };

    // The sliding panels and their close buttons, found among its children at creation.
    const std::vector<Positioned*>& hintPanels() const { return hintPanels_; }
    const std::vector<Button*>& closeInfo() const { return closeInfo_; }

    void onCreate() override;

    void showGenericEnemy() { show(Panel::GenericEnemy); }
    void showRunnerEnemy() { show(Panel::RunnerEnemy); }
    void showShielderEnemy() { show(Panel::ShielderEnemy); }
    void showTeleporterEnemy() { show(Panel::TeleporterEnemy); }
    void showExploderEnemy() { show(Panel::ExploderEnemy); }
    void showBarrelInformation() { show(Panel::Barrel); }
    void showUnlimitedAmmoInformation() { show(Panel::UnlimitedAmmo); }
    void showUnlimitedEnergyInformation() { show(Panel::UnlimitedEnergy); }
    void showBombInformation() { show(Panel::Bomb); }
    void showSlowMotionInformation() { show(Panel::SlowMotion); }

    void hideInformation();
    void checkIfAlreadyDisplayed();

private:
    void show(Panel panel);

    std::vector<Positioned*> hintPanels_;
    std::vector<Button*> closeInfo_;
};

} // namespace ob::game
