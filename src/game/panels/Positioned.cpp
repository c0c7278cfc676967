/*
 * Moves the panel by a share of the remaining distance each frame, so it starts fast and eases in;
 * a frame of 0.02 seconds covers a tenth of what is left.
 */
#include "game/panels/Positioned.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ob::game {

namespace {
constexpr float kSlideFactor = 5;
constexpr float kSlowestShownTimeScale = 0.1f;
constexpr float kHiddenWithin = 1;
} // namespace

void Positioned::onFrame() {
    const float factor = kSlideFactor * Time::deltaTime();
    if (visible) {
        transform().setLocalPosition(math::lerp(transform().localPosition(), tuning.visiblePosition, factor));
        if (tuning.freezeTimeWhenVisible) {
            // The game slows as the panel arrives and settles at a tenth of normal speed.
            const float remaining = math::distance(transform().localPosition(), tuning.visiblePosition);
            // The hidden place is the local origin, so this length is the whole path: halfway
            // there the time scale is 0.5 + 0.1 = 0.6.
            const float span = math::length(tuning.visiblePosition);
            if (span > 0) Time::setTimeScale(remaining / span + kSlowestShownTimeScale);
        }
        return;
    }
    transform().setLocalPosition(math::lerp(transform().localPosition(), Vector3{0, 0, 0}, factor));
    // The easing only approaches the origin, so being within this distance counts as home.
    if (math::length(transform().localPosition()) < kHiddenWithin) {
        Time::setTimeScale(1);
        gameObject().setActive(false);
    }
}

} // namespace ob::game
