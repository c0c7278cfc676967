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

float drawRate() {
    return kRateBase + kRateSpread * Random::range(0.5f, 1.f);
}
} // namespace

Vector3 drawRates() {
    // One draw per axis, in this order, so that a seed tumbles a pickup the same way every run.
    Vector3 rates;
    rates.x = drawRate();
    rates.y = drawRate();
    rates.z = drawRate();
    return rates;
}

void step(Transform& transform, const Vector3& rates, float deltaTime) {
    transform.rotate(rates.x * deltaTime, rates.y * deltaTime, rates.z * deltaTime);
    transform.translate(Vector3{-kDriftSpeed * deltaTime, 0, 0});
}

bool leftPlayArea(const Transform& transform) {
    return transform.position().x < kLeaveBelowX;
}

} // namespace ob::game::pickupMotion
