// A pickup a destroyed enemy leaves behind: it tumbles and drifts across the play area until the
// ship collects it (a timed power-up, or poison for the hazard barrel) or it drifts out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/pools/IPooledObject.h"
#include "game/powerups/SpecialType.h"

namespace ob::game {

class EnemySpawner;
class ObjectsInformation;
class PlayerController;
class PowerUpSlider;

class SpecialObject : public Component, public IPooledObject {
public:
    SpecialType type = SpecialType::SlowMotion;
    PowerUpSlider* slider = nullptr;
    PlayerController* playerController = nullptr;
    EnemySpawner* enemySpawner = nullptr;
    // The panel set removes itself once every panel has been seen.
    Handle<ObjectsInformation> objectsInformation;
    float xRot = 1;
    float yRot = 1;
    float zRot = 1;

    static constexpr float powerUpDuration = 10;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void OnObjectSpawn() override;
};

} // namespace ob::game
