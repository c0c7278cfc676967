// A perspective camera. Screen points are pixels from the bottom-left of the screen; viewport
// points run 0..1 across the camera's rectangle, with z the depth in front of the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <limits>
#include <vector>

namespace ob {

class Camera : public Component {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 3000;
    Color clearColor{0.02f, 0.02f, 0.05f, 1};
    UvRect viewport{0, 0, 1, 1}; // normalised rectangle of the screen

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    Rect pixelRect() const;
    float aspect() const;
    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const; // to GL clip space
    Vector3 viewPosition() const; // the camera's position with its shake offset
    Quaternion viewRotation() const; // the camera's rotation with its shake offset

    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 worldToViewportPoint(const Vector3& world) const;
    // The world point at screen pixel (x, y) and depth z in front of the camera.
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    Vector3 viewportToWorldPoint(const Vector3& viewportPoint) const;
    // From the near plane through the screen pixel; the direction is a unit vector.
    Ray screenPointToRay(const Vector2& screenPixel) const;

    // An offset applied on top of the camera's own placement when viewing (camera shake): the
    // position is in the camera's own axes, the rotation turns about them. It never changes the
    // transform.
    void setViewOffset(const Vector3& position, const Vector3& eulerDegrees);
    Vector3 viewOffsetPosition() const { return offsetPosition_; }

    void onEnable() override;
    void onDisable() override;

private:
    Vector3 offsetPosition_{0, 0, 0};
    Quaternion offsetRotation_{1, 0, 0, 0};
    // tan(fieldOfView / 2), kept for the field of view it was worked out for: every health bar
    // and flare projects a point each frame.
    float halfViewTangent() const;
    mutable float tangentFieldOfView_ = std::numeric_limits<float>::quiet_NaN();
    mutable float halfViewTangent_ = 0;
};

} // namespace ob
