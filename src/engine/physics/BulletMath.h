// Conversions between the engine's math types and Bullet's, for this module's sources only:
// it includes Bullet, which game code never sees.
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

namespace ob::bullet {

inline btVector3 toBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
inline Vector3 toVector3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace ob::bullet
