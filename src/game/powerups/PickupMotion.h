// The tumble and drift every pickup (the bomb included) shares while it floats through the lane.
#pragma once

namespace ob {
class Transform;
}

namespace ob::game {

namespace pickupMotion {
// Beyond this x a drifting pickup has left the play area for good.
inline constexpr float kLeaveBelowX = -60;

// A tumbling rate in degrees per second, between 55 and 70.
float drawRate();
// One frame of tumbling about the pickup's own axes and drifting along world -x.
void step(Transform& transform, float xRot, float yRot, float zRot, float deltaTime);
// Whether the pickup has drifted past the left edge of the play area.
bool leftPlayArea(const Transform& transform);
} // namespace pickupMotion

} // namespace ob::game
