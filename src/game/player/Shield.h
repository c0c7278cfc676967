// The ship's rotating shield; a shielder's ram knocks it out for a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/enemies/ShipShield.h"

namespace ob {
class BoxCollider;
class MeshRenderer;
} // namespace ob

namespace ob::game {

class Shield : public Component, public SingleInstance<Shield>, public ShipShield {
public:
    static constexpr float kRestingSpeed = 1; // degrees a second before the first game
    static constexpr float kRotatingSpeed = 80; // degrees a second while a game runs

    struct Wiring {
        BoxCollider* collider = nullptr; // switched off while knocked out
        MeshRenderer* meshRenderer = nullptr; // hidden while knocked out
    };
    Wiring wiring;

    void onCreate() override;
    void onFrame() override;

    void disableShield() override;
    void startRotating() { speed_ = kRotatingSpeed; }
    void stopRotating() { speed_ = 0; }

    // Degrees a second about its own x axis.
    float speed() const { return speed_; }
    bool shieldDisabled() const { return shieldDisabled_; }

private:
    float speed_ = kRestingSpeed;
    float disableTime_ = 0; // seconds of the knock-out left
    bool shieldDisabled_ = false;
};

} // namespace ob::game
