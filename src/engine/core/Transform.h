// Placement of a scene object: local position, rotation and scale under an optional parent,
// with ordered children. World values are derived from the parent chain on demand.
#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace ob {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vector3& degrees) { localRotation_ = math::euler(degrees); }

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Quaternion rotation() const;
    void setRotation(const Quaternion& world);
    void setPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 eulerAngles() const { return math::eulerAngles(rotation()); }
    void setEulerAngles(const Vector3& degrees) { setRotation(math::euler(degrees)); }
    // World scale, component by component (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 up() const { return rotation() * math::kUp; }
    Vector3 right() const { return rotation() * math::kRight; }

    // Turns about the object's own axes: rotation = rotation * Euler(degrees).
    void rotate(const Vector3& eulerDegrees);
    void rotate(float x, float y, float z) { rotate(Vector3{x, y, z}); }
    // Turns about an axis of the world frame.
    void rotateAround(const Vector3& worldAxis, float degrees);
    // Moves by a world-space offset.
    void translate(const Vector3& worldOffset) { setPosition(position() + worldOffset); }
    void lookAt(const Vector3& worldTarget, const Vector3& up = math::kUp);

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int index) const { return *children_[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Room for one more child than there is room for now, for an object that will move under
    // this one later (a pooled label that goes under the canvas at its first showing), so that
    // the move allocates nothing.
    void reserveChild() { children_.reserve(children_.capacity() + 1); }
    // First direct child with this name, or null.
    Transform* find(std::string_view name) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;

    std::vector<Transform*>& siblings() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

} // namespace ob
