// The nuclear bomb: a rare pickup that, touched by the ship, switches on its shock wave, plays its
// two sounds and drops the game into a slow motion that eases back to normal over the blast.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/pools/PooledObject.h"

namespace ob {
class AudioSource;
class GameObject;
class MeshRenderer;
class SphereCollider;
} // namespace ob

namespace ob::game {

class ObjectsInformation;

class NuclearBomb final : public Component, public PooledObject {
public:
    struct Tuning {
        float realtimeDuration = 4; // seconds of game time the blast lasts; 0 or less ends it at once
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        AudioSource* blastSound = nullptr; // the blast, played on contact
        AudioSource* waveSound = nullptr; // the wave, played with it
        GameObject* child = nullptr; // the shock wave, on only while the blast lasts
    };
    Wiring wiring;

    // From the ship's touch until the blast is over.
    bool detonating() const { return activateBomb_; }
    // Seconds of game time since the blast began; 0 until then.
    float nextHide() const { return nextHide_; }
    // Its own look and touch, switched off while it blasts; found at creation.
    MeshRenderer* meshRenderer() const { return meshRenderer_; }
    SphereCollider* collider() const { return collider_; }

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onObjectSpawn() override;

private:
    void detonationFrame();
    void endDetonation();

    bool activateBomb_ = false;
    float nextHide_ = 0;
    MeshRenderer* meshRenderer_ = nullptr;
    SphereCollider* collider_ = nullptr;
    // The panel set removes itself once every panel has been seen.
    Handle<ObjectsInformation> objectsInformation_;
    Vector3 rotationRates_{1, 1, 1};
};

} // namespace ob::game
