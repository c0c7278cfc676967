#include "game/powerups/PickupMotion.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace ob::game::pickupMotion {

namespace {
// World units per second of game time along -x.
constexpr float kDriftSpeed = 12;
// A tumbling rate is kRateBase plus kRateSpread times a draw from 0.5 to 1: 55 to 70 degrees a second.
constexpr float kRateBase = 40;
constexpr float kRateSpread = 30;
} // namespace

float drawRate() {
    return kRateBase + kRateSpread * Random::range(0.5f, 1.f);
}

void step(Transform& transform, float xRot, float yRot, float zRot, float deltaTime) {
    transform.rotate(xRot * deltaTime, yRot * deltaTime, zRot * deltaTime);
    transform.translate(Vector3{-kDriftSpeed * deltaTime, 0, 0});
}

bool leftPlayArea(const Transform& transform) {
    return transform.position().x < kLeaveBelowX;
}

} // namespace ob::game::pickupMotion
