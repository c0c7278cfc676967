#include "game/planet/Nature.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ob::game {

namespace {
// Share of the remaining size gained per second of game time: growth slows as it nears full size.
constexpr float kGrowthRate = 1;
constexpr float kGrownWithin = 0.1f;
} // namespace

void Nature::onCreate() {
    originalScale_ = transform().localScale();
    transform().setLocalScale({0, 0, 0});
}

void Nature::onFrame() {
    if (!growing_ || alreadyGrown_) return;
    const Vector3 scale = transform().localScale();
    if (math::distance(scale, originalScale_) < kGrownWithin) {
        alreadyGrown_ = true;
        destroy();
    }
    transform().setLocalScale(math::lerp(scale, originalScale_, kGrowthRate * Time::deltaTime()));
}

} // namespace ob::game
