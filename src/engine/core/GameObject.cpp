/*
 * Links components and active flags of one scene node, telling the Scene about each change that
 * concerns it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace ob {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer and ownership are in place before the scene sees the component.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->registerComponent(c);
}

void GameObject::updateActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so a parent must be updated before its children.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children())
        child->gameObject().updateActiveInHierarchy();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool before = activeInHierarchy_;
    updateActiveInHierarchy();
    // Under an inactive parent only the object's own flag changes, and the scene has nothing to
    // do.
    if (before == activeInHierarchy_) return;
    if (scene_->isBuilding())
        scene_->queueForCreation(*this);
    else
        scene_->refreshSubtree(*this);
}

void GameObject::destroy() {
    scene_->markForRemoval(*this);
}

} // namespace ob
