// Each enemy kind's shield shape, its turn under a sleeping enemy, and the kind's panel picture.
#include "scenes/EnemyLooks.h"

#include "art/EnemyPortrait.h"
#include "engine/render/Sprite.h"
#include "scenes/GameLayout.h"

namespace ob::scenes {

namespace {

using Kind = game::Enemy::EnemyType;

// The middle of the lane where enemies still sleep, between their arrival and their wake-up line.
const Vector3 kSleepingLane{20, layout::kShipStartHeight, 0};

// The shell's own turn in the world: the camera's at its home, where it looks at the ship's
// starting place (see the camera's set-up). Its up is then the screen's up wherever the shell
// flies, and every shell shows the camera the side the art made it to show.
Quaternion shellInWorld() {
    return math::lookRotation(layout::kShipBase + Vector3(0, layout::kShipStartHeight, 0) -
                              layout::kCameraHome);
}

} // namespace

art::EnemyShell shellOf(Kind kind) {
    switch (kind) {
    case Kind::teleporter:
        return art::EnemyShell::Crystal;
    case Kind::shielder:
        return art::EnemyShell::Block;
    case Kind::exploder:
        return art::EnemyShell::Mine;
    case Kind::runner:
        return art::EnemyShell::Comet;
    case Kind::generic:
        return art::EnemyShell::Bubble;
    }
    return art::EnemyShell::Bubble;
}

// A sleeping enemy, the only kind that carries a shield, never turns: its shell is turned once.
Quaternion shellTurn() {
    return glm::inverse(game::Enemy::sleepingRotation()) * shellInWorld();
}

const Sprite* enemyPortrait(Kind kind) {
    art::EnemyPortraitView view;
    // The ship's model rides rolled under the enemy (see the enemy's template), the shell turned.
    view.shipToShell = glm::inverse(shellTurn()) * math::euler(0, 0, layout::kEnemyBank);
    view.looking = glm::inverse(shellInWorld()) * glm::normalize(kSleepingLane - layout::kCameraHome);
    return art::EnemyPortrait::sprite(shellOf(kind), game::Enemy::shieldColor(kind), view).get();
}

} // namespace ob::scenes
