// A loaded scene: it owns its objects, its scene-local templates and its routines, and drives the
// components' hooks for the engine.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ob {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new, active, empty object. Inside a build its hooks wait for the end of the build.
    GameObject& createObject(std::string name, Transform* parent = nullptr);

    // A copy of a template, named after it plus "(Clone)". Without a placement the copy keeps the
    // template's own position and rotation; with a parent, the placement is in world space.
    GameObject& instantiate(const Template& source, Transform* parent = nullptr);
    GameObject& instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // Templates that live as long as the scene (pooled enemies, effects, hints).
    const Template& addTemplate(std::string name, Template::Builder builder);

    // Searches over active objects in creation order.
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    GameObject* find(std::string_view name) const;
    template <class T> void findComponents(std::vector<T*>& out) const {
        for (const auto& object : objects_)
            if (object->activeInHierarchy() && !object->isBeingDestroyed())
                for (const auto& c : object->components())
                    if (!c->isBeingDestroyed())
                        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T> T* findComponent() const {
        for (const auto& object : objects_)
            if (object->activeInHierarchy() && !object->isBeingDestroyed())
                if (T* t = object->getComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Driving, for the engine. Hooks of objects made between beginBuild and endBuild wait, and
    // run in creation order at endBuild.
    void beginBuild();
    void endBuild();
    // Runs onPrepare on every component of the scene, active or not (see Component).
    void prepareComponents();
    bool isBuilding() const { return buildDepth_ > 0; }
    void runPendingStarts();
    void dispatchPhysicsStep();
    void dispatchFrame();
    void runRoutines();
    void dispatchGui();
    void processRemovals();
    void sendTriggerEnter(GameObject& target, Collider& other);
    void sendTriggerStay(GameObject& target, Collider& other);
    void sendCollisionBegin(GameObject& target, const Collision& collision);

    // Routine bookkeeping, for Component.
    void startRoutine(Component& owner, std::string_view name, Routine routine);
    void stopRoutines(const Component& owner, std::string_view name, bool everyName);
    int routineCount(const Component& owner, std::string_view name) const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void registerComponent(Component& component);
    void refreshComponent(Component& component);
    void refreshSubtree(GameObject& object);
    void queueForCreation(GameObject& object);
    void markForRemoval(GameObject& object);
    void markForRemoval(Component& component);
    void removeObject(GameObject& object);
    void teardown();
    template <class Hook> void dispatch(std::vector<Component*>& list, unsigned hookBit, Hook&& call);
    void listHooks(Component& component);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::deque<Template> templates_;

    std::vector<Component*> frameHooks_;
    std::vector<Component*> physicsHooks_;
    std::vector<Component*> guiHooks_;
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> creationQueue_;
    std::vector<GameObject*> removedObjects_;
    std::vector<Component*> removedComponents_;
    std::vector<Routine::Handle> routines_;
    int buildDepth_ = 0;
    bool tearingDown_ = false;
};

} // namespace ob
