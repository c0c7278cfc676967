#include "scenes/CameraFraming.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace ob::scenes {

namespace {

// The span of a viewport along one axis whose middle is at `at` and which ends at the screen's
// far edge on the side of the middle farther from it: the screen stays covered.
void span(float at, float& start, float& size) {
    if (at < 0.5f) {
        start = 2 * at - 1;
        size = 2 - 2 * at;
    } else {
        start = 0;
        size = 2 * at;
    }
}

float tanHalf(float degrees) {
    return std::tan(degrees * math::kDegToRad * 0.5f);
}
float fromTanHalf(float t) {
    return 2 * std::atan(t) * math::kRadToDeg;
}

} // namespace

void CameraFraming::onCreate() {
    camera_ = gameObject().getComponent<Camera>();
    home_ = transform().position();
    apply();
}

void CameraFraming::onFrame() {
    apply();
}

void CameraFraming::apply() {
    if (!camera_) return;
    const float screenAspect =
        Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                             : 1.f;
    const float away =
        centreAtDistance > 0 ? math::distance(transform().position(), home_) / centreAtDistance : 0.f;
    const Vector2 at = math::lerp(focus, Vector2{0.5f, 0.5f}, away);

    UvRect& viewport = camera_->viewport;
    span(at.x, viewport.x, viewport.width);
    span(at.y, viewport.y, viewport.height);

    // The angle from the centre to the right edge of the viewport is what the reference aspect
    // shows; the viewport's own aspect turns it into a vertical angle.
    float referenceX = 0, referenceWidth = 1, referenceY = 0, referenceHeight = 1;
    span(focus.x, referenceX, referenceWidth);
    span(focus.y, referenceY, referenceHeight);
    const float referenceViewAspect = referenceAspect * referenceWidth / referenceHeight;
    const float viewAspect = screenAspect * viewport.width / viewport.height;
    const float across = tanHalf(fieldOfView) * referenceViewAspect;
    const float vertical = fromTanHalf(across / viewAspect);
    camera_->fieldOfView = std::clamp(vertical, minimumFieldOfView, maximumFieldOfView);
}

} // namespace ob::scenes
