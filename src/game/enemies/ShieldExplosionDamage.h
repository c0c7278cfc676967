// The blast an exploder leaves when its shield breaks: it swells and hurts the ship inside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/pools/IPooledObject.h"

namespace ob {
class AudioSource;
class Material;
} // namespace ob

namespace ob::game {

class ShieldExplosionDamage : public Component, public IPooledObject {
public:
    float maxScale = 45;
    Material* materialInstance = nullptr;
    Vector3 startScale{1, 1, 1};
    float expandSpeed = 10;
    AudioSource* aud = nullptr;

    void onCreate() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void OnObjectSpawn() override;
};

} // namespace ob::game
