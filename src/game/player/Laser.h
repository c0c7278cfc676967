// The laser beam's trigger volume: every enemy inside takes damage each physics step.
#pragma once

#include "engine/core/Component.h"

namespace ob {
class AudioSource;
}

namespace ob::game {

class Laser : public Component {
public:
    static constexpr float damagePerStep = 4;

    AudioSource* laser = nullptr;
    AudioSource* loader = nullptr;

    void onEnable() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
};

} // namespace ob::game
