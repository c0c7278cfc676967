// Where things are in the "Game" scene. The play area is the plane z = 0 above the planet: the ship
// holds x = -28 and climbs between heights 104 and 128, enemies come in along -x from beyond the
// right edge of the view and wake past x = -15, the camera looks on from above on the -z side, so
// the planet's dome fills the lower part of the screen under the ship.
#pragma once

#include "engine/core/Math.h"

namespace ob::scenes::layout {

inline const Vector3 kShipBase{-28, 0, 0}; // the ship's parent; the ship climbs in its local y
inline constexpr float kShipStartHeight = 114;
inline const Vector3 kCameraHome{-34, 160, -62};
// Where the ship sits on screen (fractions from the bottom-left), and the camera's vertical field
// of view on a 16:9 screen; other shapes keep the same reach to the right edge.
inline const Vector2 kShipOnScreen{0.3f, 0.55f};
inline constexpr float kCameraFieldOfView = 46;
inline constexpr float kSkyDistance = 1800; // inside the camera's far clip from every view
inline const Vector3 kPauseView{0, 190, -230};
inline constexpr float kPlanetRadius = 80;
// Grown nature objects stand this tall and up to three steps more, in world units.
inline constexpr float kNatureHeight = 10;
inline constexpr float kNatureHeightStep = 1.5f;
inline constexpr float kSpawnX = 100;
inline constexpr float kLaserLength = 60;
inline constexpr float kLaserWidth = 1.8f; // across the beam, in world units
// The scale at which the particle presets were made: a ship drawn at this scale gets them as they are.
inline constexpr float kArtShipLength = 1.4f;
inline constexpr float kEnemyScale = 2.0f;
inline constexpr float kShipScale = 2.8f;
// Degrees the ship's model rolls about its nose, and the enemy's model about its weapon axis,
// towards the camera.
inline constexpr float kShipBank = -30;
inline constexpr float kEnemyBank = 75;

} // namespace ob::scenes::layout
