/*
 * Computes where a transform stands in the world by walking up its parents, and turns world values
 * back into local ones. Just the local position, rotation and scale are stored, so a change to a
 * parent shows in its descendants at their next read, with no cache to refresh. World setters
 * convert through the parent, then write the local field. Hierarchy edits go through siblings(),
 * which picks the parent's child list or the scene's roots, so parent_ and that list must change
 * together.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace ob {

Matrix4 Transform::localToWorldMatrix() const {
    const Matrix4 local = math::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

// Points go through the chain one level at a time (scale, rotate, move, and back), which is far
// cheaper than building and inverting the matrices of every ancestor, and exact all the same.
Vector3 Transform::transformPoint(const Vector3& local) const {
    const Vector3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    // Undoes transformPoint's steps in reverse: move, rotate, scale. The conjugate equals the
    // inverse for a unit quaternion, so localRotation_ has to be one.
    return (glm::conjugate(localRotation_) * (inParent - localPosition_)) / localScale_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& world) {
    // Solves parent * local = world for the local rotation; normalising stops rounding errors from
    // piling up over repeated calls.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::rotate(const Vector3& eulerDegrees) {
    localRotation_ = glm::normalize(localRotation_ * math::euler(eulerDegrees));
}

void Transform::rotateAround(const Vector3& worldAxis, float degrees) {
    setRotation(glm::normalize(math::angleAxis(degrees, worldAxis) * rotation()));
}

void Transform::lookAt(const Vector3& worldTarget, const Vector3& up) {
    const Vector3 direction = worldTarget - position();
    // The squared length is compared, so a target within about 1e-6 units gives no usable
    // direction and the rotation stays as it is.
    if (glm::dot(direction, direction) > 1e-12f) setRotation(math::lookRotation(direction, up));
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : gameObject_->scene().roots_;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return; // a transform cannot become its own descendant

    // Read these before parent_ changes, because the getters walk the current chain.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // siblings() answers from parent_, so the old list must be fetched and left before the
    // assignment; the second call then yields the new list.
    auto& oldSiblings = siblings();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = newParent;
    siblings().push_back(this);

    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3. An axis
        // where the parent is 0 keeps the world value instead of dividing by zero.
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
    }

    GameObject& object = *gameObject_;
    const bool before = object.activeInHierarchy();
    object.updateActiveInHierarchy();
    if (before != object.activeInHierarchy()) {
        if (object.scene().isBuilding())
            object.scene().queueForCreation(object);
        else
            object.scene().refreshSubtree(object);
    }
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::find(std::string_view name) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == name) return child;
    return nullptr;
}

int Transform::siblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& list = siblings();
    list.erase(std::find(list.begin(), list.end(), this));
    // The list is one shorter after the erase: among 4 siblings the last place is 3, and
    // setAsLastSibling's 4 is clamped to it.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()));
}

} // namespace ob
