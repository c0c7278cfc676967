// A general health component for any scene object.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class Life : public Component {
public:
    struct Tuning {
        float maxHealth = 100; // health when whole, above 0
    };
    Tuning tuning;

    // False once the health has reached 0, and from then on.
    bool takeDamage(float damage);
    // Whole and alive again.
    void resetLife();

    // The share of health left, 1 whole, as it is now.
    float getPercent() const { return currentHealth_ / tuning.maxHealth; }
    // The same share as it stood after the last hit or reset.
    float healthPercent() const { return healthPercent_; }
    float currentHealth() const { return currentHealth_; }
    bool alive() const { return alive_; }

private:
    float currentHealth_ = 100;
    float healthPercent_ = 1;
    bool alive_ = true;
};

} // namespace ob::game
