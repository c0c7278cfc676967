/*
 * Records the object's scale, shrinks it to zero and, once growing is set, eases it back.
 */
#include "game/planet/Nature.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ob::game {

namespace {
constexpr float kGrownWithin = 0.1f;
}

void Nature::onCreate() {
    originalScale = transform().localScale();
    transform().setLocalScale({0, 0, 0});
}

void Nature::onFrame() {
    if (!growing || alreadyGrow) return;
    const Vector3 scale = transform().localScale();
    // The easing only approaches the full scale, so a small remaining distance counts as grown.
    if (math::distance(scale, originalScale) < kGrownWithin) {
        alreadyGrow = true;
        destroy();
    }
    // Growth slows as it nears full size.
    transform().setLocalScale(math::lerp(scale, originalScale, Time::deltaTime()));
}

} // namespace ob::game
