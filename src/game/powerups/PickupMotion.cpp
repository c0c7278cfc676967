/*
 * Supplies the spin rates, frame movement and exit test for pickups; it keeps no state, so each
 * caller stores its own three rates.
 */
#include "game/powerups/PickupMotion.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace ob::game::pickupMotion {

namespace {
constexpr float kDriftSpeed = 12;
}

// The draw of 0.5 to 1 gives 40 + 15 up to 40 + 30.
float drawRate() { return 40 + 30 * Random::range(0.5f, 1.f); }

void step(Transform& transform, float xRot, float yRot, float zRot, float deltaTime) {
    transform.rotate(xRot * deltaTime, yRot * deltaTime, zRot * deltaTime);
    transform.translate(Vector3{-kDriftSpeed * deltaTime, 0, 0});
}

bool leftPlayArea(const Transform& transform) { return transform.position().x < kLeaveBelowX; }

} // namespace ob::game::pickupMotion
