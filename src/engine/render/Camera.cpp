// Camera placement and the conversions between world, viewport and screen points. The view stays
// left-handed (x right, y up, z forward); only the projection maps it to GL clip space.
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace ob {

namespace {

// A function-local static is built on first use, so registering does not depend on the order in
// which static objects are initialised.
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Depth used in the perspective divide: a point in the camera's plane would divide by zero.
float divisorDepth(float z) {
    constexpr float kTiny = 1e-6f;
    if (std::abs(z) >= kTiny) return z;
    // The sign is kept so that a point just behind the camera's plane still counts as behind:
    // -1e-9 becomes -1e-6.
    return z < 0 ? -kTiny : kTiny;
}

} // namespace

Camera* Camera::main() {
    // The list is in enabling order, so the earliest match wins; a camera already being destroyed
    // can still be listed and is passed over.
    for (Camera* camera : liveCameras())
        if (!camera->isBeingDestroyed() && camera->gameObject().compareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return liveCameras();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // A viewport of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rectangle counts as square, which keeps projectionMatrix() from dividing by zero.
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.f;
}

Vector3 Camera::viewPosition() const {
    return transform().position() + transform().rotation() * offsetPosition_;
}

Quaternion Camera::viewRotation() const {
    return glm::normalize(transform().rotation() * offsetRotation_);
}

Matrix4 Camera::viewMatrix() const {
    // The conjugate equals the inverse only for a unit quaternion, which viewRotation() ensures by
    // normalising.
    const Quaternion inverse = glm::conjugate(viewRotation());
    Matrix4 m = glm::mat4_cast(inverse);
    // Inverting "rotate, then move to the eye" means moving back first, so the translation column
    // is the eye position turned by the inverse rotation and negated.
    m[3] = Vector4(-(inverse * viewPosition()), 1);
    return m;
}

Matrix4 Camera::projectionMatrix() const {
    // Left-handed perspective: view depth z in [near, far] maps to NDC [-1, 1], clip w = z.
    const float f = 1.f / std::tan(fieldOfView * math::kDegToRad * 0.5f);
    const float n = nearClip, fa = farClip;
    Matrix4 p(0.f);
    p[0][0] = f / aspect();
    p[1][1] = f;
    p[2][2] = (fa + n) / (fa - n);
    p[2][3] = 1;
    // With the row above, z = n gives clip z -n and z = fa gives fa; divided by w = z these become
    // -1 and 1.
    p[3][2] = -2 * fa * n / (fa - n);
    return p;
}

float Camera::halfViewTangent() const {
    // The stored angle starts as NaN, which equals nothing, so the first call computes the
    // tangent; later calls reuse it until fieldOfView changes.
    if (!(fieldOfView == tangentFieldOfView_)) {
        tangentFieldOfView_ = fieldOfView;
        halfViewTangent_ = std::tan(fieldOfView * math::kDegToRad * 0.5f);
    }
    return halfViewTangent_;
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    // viewRotation() and viewPosition() with the transform's rotation taken once: health bars
    // and flares ask this for every enemy every frame.
    const Quaternion turned = transform().rotation();
    const Vector3 eye = transform().position() + turned * offsetPosition_;
    const Vector3 c = glm::conjugate(glm::normalize(turned * offsetRotation_)) * (world - eye);
    const float tanHalf = halfViewTangent();
    const float z = divisorDepth(c.z);
    // With a 90 degree field of view and aspect 2, c = (2, 1, 2) gives (0.75, 0.75, 2). The
    // returned z is the true depth, not the divisor, so a negative value tells callers the point
    // is behind the camera.
    return {0.5f + 0.5f * c.x / (z * tanHalf * aspect()), 0.5f + 0.5f * c.y / (z * tanHalf), c.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    const Vector3 v = worldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::viewportToWorldPoint(const Vector3& viewportPoint) const {
    const float tanHalf = halfViewTangent();
    const float z = viewportPoint.z;
    // Undoes worldToViewportPoint: (0.75, 0.75, 2) in the same example gives back (2, 1, 2). At
    // depth 0 every viewport point lands on the eye.
    const Vector3 c{(2 * viewportPoint.x - 1) * z * tanHalf * aspect(),
                    (2 * viewportPoint.y - 1) * z * tanHalf, z};
    return viewPosition() + viewRotation() * c;
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float w = r.width > 0 ? r.width : 1.f, h = r.height > 0 ? r.height : 1.f;
    return viewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::screenPointToRay(const Vector2& screenPixel) const {
    const Rect r = pixelRect();
    const float w = r.width > 0 ? r.width : 1.f, h = r.height > 0 ? r.height : 1.f;
    const float tanHalf = halfViewTangent();
    const Vector3 along{(2 * (screenPixel.x - r.x) / w - 1) * tanHalf * aspect(),
                        (2 * (screenPixel.y - r.y) / h - 1) * tanHalf, 1};
    const Quaternion rotation = viewRotation();
    // along has depth 1, so scaling it by nearClip before normalising reaches the near plane
    // itself, not a point at distance nearClip from the eye.
    return {viewPosition() + rotation * (along * nearClip), glm::normalize(rotation * along)};
}

void Camera::setViewOffset(const Vector3& position, const Vector3& eulerDegrees) {
    // Replaces the previous offset; repeated calls do not add up.
    offsetPosition_ = position;
    offsetRotation_ = math::euler(eulerDegrees);
}

void Camera::onEnable() {
    liveCameras().push_back(this);
    if (RenderSystem* system = RenderSystem::instance()) system->addCamera(*this);
}

void Camera::onDisable() {
    auto& cameras = liveCameras();
    // std::remove keeps the remaining cameras in order, which main() relies on to choose between
    // several tagged ones.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
    if (RenderSystem* system = RenderSystem::instance()) system->removeCamera(*this);
}

} // namespace ob
