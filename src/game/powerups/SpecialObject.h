// A pickup a destroyed enemy leaves behind: it tumbles and drifts across the play area until the
// ship collects it (a timed power-up, or poison for the hazard barrel) or it drifts out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/pools/PooledObject.h"
#include "game/powerups/SpecialType.h"

namespace ob::game {

class EnemySpawner;
class ObjectsInformation;
class PlayerController;
class PowerUpSlider;

class SpecialObject : public Component, public PooledObject {
public:
    // Seconds of game time a collected power-up runs.
    static constexpr float powerUpDuration = 10;

    struct Tuning {
        SpecialType type = SpecialType::SlowMotion; // what collecting it does
    };
    Tuning tuning;

    // The timer bar of its kind, found at creation; null for the hazard barrel.
    PowerUpSlider* slider() const { return slider_; }
    // The tumbling rates drawn at creation, degrees per second about x, y and z.
    const Vector3& rotationRates() const { return rotationRates_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onObjectSpawn() override;

private:
    PowerUpSlider* slider_ = nullptr;
    PlayerController* playerController_ = nullptr;
    EnemySpawner* enemySpawner_ = nullptr;
    // The panel set removes itself once every panel has been seen.
    Handle<ObjectsInformation> objectsInformation_;
    Vector3 rotationRates_{1, 1, 1};
};

} // namespace ob::game
