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

    // Seconds of game time a beam must have been out before it sounds its charge again.
    static constexpr double kRelightWithoutCharge = 0.5;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;

private:
    double lastOff_ = -1e9;
};

} // namespace ob::game
