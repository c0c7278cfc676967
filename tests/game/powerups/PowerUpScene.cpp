#include "PowerUpScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/powerups/NuclearBomb.h"
#include "game/saved/SavedKeys.h"

#include <cstdlib>

namespace ob::game {

PowerUpScene::PowerUpScene(bool panelsSeen) {
    if (panelsSeen)
        for (const IntKey& flag : keys::informationFlags)
            save(flag, 1);
    world.loadGame();
    world.frames(3);
}

PlayerController& PowerUpScene::ship() const {
    return *PlayerController::Instance;
}

Vector3 PowerUpScene::shipPosition() const {
    return ship().transform().position();
}

namespace {
template <class T> T& present(T* pointer) {
    if (!pointer) std::abort(); // the scene is built wrong; nothing below can say more
    return *pointer;
}
} // namespace

GameObject& PowerUpScene::spawn(std::string_view tag, const Vector3& at) {
    return present(ObjectPooler::Instance->spawnFromPool(tag, at, math::identity()));
}

NuclearBomb& PowerUpScene::spawnBomb(const Vector3& at) {
    return present(spawn(poolTags::NuclearBomb, at).getComponent<NuclearBomb>());
}

Collider& PowerUpScene::shipBody() const {
    return present(ship().gameObject().getComponent<BoxCollider>());
}

GameObject& PowerUpScene::collect(std::string_view tag) {
    GameObject& pickup = spawn(tag, shipPosition());
    // A physics step must run; under a slowed time scale that takes more than one frame.
    for (int i = 0; i < 20 && pickup.activeSelf(); ++i)
        world.frames(1);
    return pickup;
}

} // namespace ob::game
