// A general health component for any scene object.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class Life : public Component {
public:
    float maxHealth = 100;
    float currentHealth = 100;
    float healthPercent = 1;
    bool alive = true;

    float getPercent();
    bool takeDamage(float damage);
    void ResetLife();
};

} // namespace ob::game
