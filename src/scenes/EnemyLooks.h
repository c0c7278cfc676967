// How each enemy kind shows beside its colour: the shape of its shield, which stands upright facing
// the camera while the enemy sleeps.
#pragma once

#include "art/EnemyArt.h"
#include "engine/core/Math.h"
#include "game/enemies/Enemy.h"

namespace ob::scenes {

art::EnemyShell shellOf(game::Enemy::EnemyType kind);
// The shield's turn under its enemy.
Quaternion shellTurn();

} // namespace ob::scenes
