// The blast an exploder leaves when its shield breaks: it swells and hurts the ship inside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/pools/PooledObject.h"

namespace ob {
class AudioSource;
class Material;
} // namespace ob

namespace ob::game {

class ShieldExplosionDamage : public Component, public PooledObject {
public:
    struct Tuning {
        float maxScale = 45; // the full size, in multiples of the template's own scale; above 1
        float expandSpeed = 10; // per second: a frame closes this times its length of the gap left, 1..60
    };
    Tuning tuning;

    void onCreate() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onObjectSpawn() override;

    // The copy of the material this blast colours; null without a mesh renderer.
    const Material* materialInstance() const { return materialInstance_; }

private:
    Material* materialInstance_ = nullptr;
    Vector3 startScale_{1, 1, 1};
    AudioSource* audioSource_ = nullptr;
};

} // namespace ob::game
