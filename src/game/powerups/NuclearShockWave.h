// The bomb's shock wave: every enemy inside it takes damage at each physics step.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class NuclearShockWave : public Component {
public:
    static constexpr float damagePerStep = 5;

    void onTriggerStay(Collider& other) override;
};

} // namespace ob::game
