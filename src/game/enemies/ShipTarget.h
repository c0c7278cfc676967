// The ship as the enemies hunt it: what they hit, and what their drops look at. The ship's
// controller implements it, so the enemies need nothing from the player's room.
#pragma once

#include "engine/core/SingleInstance.h"

namespace ob::game {

class ShipTarget : public SingleInstance<ShipTarget> {
public:
    // Whether a weapon's button may show, as saved: 0 never unlocked (its first unlock slows time),
    // 1 unlocked. Another saved value (an edited file) is kept as it is and is neither.
    enum class WeaponUnlock { Locked = 0, unlocked = 1 };

    virtual void takeDamage(float damage) = 0;
    virtual bool isLowOnAmmo() const = 0;
    virtual bool isLowOnEnergy() const = 0;
    // A first enemy awake lets the ship show its weapon.
    virtual void updateWeaponShowStatus() = 0;

protected:
    ~ShipTarget() = default;
};

} // namespace ob::game
