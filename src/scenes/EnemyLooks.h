// How each enemy kind shows beside its colour: the shape of its shield, which stands upright facing
// the camera while the enemy sleeps, and the kind's picture for its information panel.
#pragma once

#include "art/EnemyArt.h"
#include "engine/core/Math.h"
#include "game/enemies/Enemy.h"

namespace ob {
class Sprite;
}

namespace ob::scenes {

art::EnemyShell shellOf(game::Enemy::EnemyType kind);
// The shield's turn under its enemy.
Quaternion shellTurn();
// The kind asleep in its shield, as the camera sees it.
const Sprite* enemyPortrait(game::Enemy::EnemyType kind);

} // namespace ob::scenes
