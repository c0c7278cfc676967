// The laser beam's trigger volume: every enemy inside takes damage each physics step.
#pragma once

#include "engine/core/Component.h"

namespace ob {
class AudioSource;
}

namespace ob::game {

class Laser : public Component {
public:
    static constexpr float damagePerStep = 4; // health an enemy inside loses each physics step
    // Seconds of game time a beam must have been out before it sounds its charge again.
    static constexpr double kRelightWithoutCharge = 0.5;

    struct Wiring {
        AudioSource* laser = nullptr; // the hum, looped while the beam is on
        AudioSource* loader = nullptr; // the charge, played as the beam lights
    };
    Wiring wiring;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;

private:
    double lastOff_ = -1e9;
};

} // namespace ob::game
