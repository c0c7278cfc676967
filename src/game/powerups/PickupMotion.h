// The tumble and drift every pickup (the bomb included) shares while it floats through the lane.
#pragma once

#include "engine/core/Math.h"

namespace ob {
class Transform;
}

namespace ob::game {

namespace pickupMotion {
// Beyond this x a drifting pickup has left the play area for good.
inline constexpr float kLeaveBelowX = -60;

// Tumbling rates about the pickup's own x, y and z, in degrees per second, each between 55 and 70.
Vector3 drawRates();
// One frame of tumbling about the pickup's own axes at `rates` and drifting along world -x.
void step(Transform& transform, const Vector3& rates, float deltaTime);
// Whether the pickup has drifted past the left edge of the play area.
bool leftPlayArea(const Transform& transform);
} // namespace pickupMotion

} // namespace ob::game
