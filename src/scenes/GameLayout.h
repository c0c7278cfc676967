// Where things are in the "Game" scene. The play area is the plane z = 0 above the planet: the ship
// holds x = -28 and climbs between heights 104 and 128, enemies come in along -x from beyond the
// right edge of the view and wake past x = -15, the camera looks on from the -z side.
#pragma once

#include "engine/core/Math.h"

namespace ob::scenes::layout {

inline const Vector3 kShipBase{-28, 0, 0}; // the ship's parent; the ship climbs in its local y
inline constexpr float kShipStartHeight = 114;
inline const Vector3 kCameraHome{-16, 122, -58};
inline const Vector3 kPauseView{0, 190, -230};
inline constexpr float kPlanetRadius = 80;
inline constexpr float kSpawnX = 52; // just beyond the right edge of the view
inline constexpr float kLaserLength = 30;
inline constexpr float kEnemyScale = 1.4f;
inline constexpr float kShipScale = 1.5f;

} // namespace ob::scenes::layout
