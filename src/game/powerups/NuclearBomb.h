// The nuclear bomb: a rare pickup that, touched by the ship, switches on its shock wave, plays its
// two sounds and drops the game into a slow motion that eases back to normal over the blast.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/pools/IPooledObject.h"

namespace ob {
class AudioSource;
class GameObject;
class MeshRenderer;
class SphereCollider;
} // namespace ob

namespace ob::game {

class ObjectsInformation;

class NuclearBomb final : public Component, public IPooledObject {
public:
    bool activateBomb = false;
    float realtimeDuration = 4;
    float nextHide = 0;
    AudioSource* aud1 = nullptr;
    AudioSource* aud2 = nullptr;
    MeshRenderer* rend = nullptr;
    SphereCollider* col = nullptr;
    // The panel set removes itself once every panel has been seen.
    Handle<ObjectsInformation> objectsInformation;
    GameObject* child = nullptr;
    float xRot = 1;
    float yRot = 1;
    float zRot = 1;

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void OnObjectSpawn() override;

private:
    void detonationFrame();
    void endDetonation();
};

} // namespace ob::game
