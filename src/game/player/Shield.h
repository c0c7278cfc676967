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
    float speed = 1;
    BoxCollider* col = nullptr;
    MeshRenderer* rend = nullptr;
    float disableTime = 0;
    bool shieldDisabled = false;

    void onCreate() override;
    void onFrame() override;

    void DisableShield() override;
    void StartRotating() { speed = 80; }
    void StopRotating() { speed = 0; }
};

} // namespace ob::game
