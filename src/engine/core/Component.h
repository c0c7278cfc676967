// The base of every behaviour attached to a scene object.
#pragma once

#include "engine/core/LifeToken.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string_view>

namespace ob {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// A component receives the engine's hooks, all optional; it pays only for the ones it overrides.
//
// Guarantees, in the order a component meets them:
// - onCreate: once, when its object is first active in the hierarchy (at instantiation if the
//   object is active, otherwise at its first activation), whether or not the component is enabled.
//   When a scene or a template copy is built, every object and component of it exists and every
//   designer value is set before the first onCreate of that build runs; creation hooks run in
//   creation order. Other components of the same build may not have run onCreate yet, so fetch
//   `Instance` references of other classes at start, not here.
// - onEnable / onDisable: whenever the component becomes enabled and active, or stops being so.
// - onStart: once, before the component's first frame hook, and after every creation hook of the
//   same load (a scene's start hooks all run after all of its creation hooks). A component
//   created during a frame starts at the beginning of the next frame.
// - onFrame: each frame, after the physics steps. No order between components is promised.
// - onPhysicsStep: each fixed physics step (Time::deltaTime() is the step time inside it), before
//   the physics world steps. It may move bodies and change velocities; contacts of the step are
//   delivered after the step as onTriggerEnter (once per new overlap), onTriggerStay (every step
//   of overlap, including the first) and onCollisionBegin (once per new contact between solid
//   bodies), to the components of both objects. No component runs inside the physics library.
// - onGui: once per GUI pass, after routines, with the current touches in Input.
// - onDestroy: once, when the component or its object is removed, at the end of the frame in
//   which removal was asked for, or when its scene is unloaded.
// - onPrepare: once, for every component of a scene that has just been loaded, on active and
//   inactive objects alike, after the build and its creation hooks and before the first frame.
//   It is for storage a component would otherwise make at its first activation: pooled copies
//   are built inactive, so that first activation falls in the middle of play. It must not depend
//   on hooks having run, and it changes nothing a player or another component could see.
// Inactive objects and everything below them run no other hooks; their routines are stopped.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being removed.
    bool isActiveAndEnabled() const { return live_; }
    bool isBeingDestroyed() const { return pendingDestroy_; }

    // Kinds that the engine's walkers look for on every object of a tree each frame: the base
    // class of the kind marks itself, so that finding one needs no cast.
    enum Role : std::uint8_t { InterfaceRectRole = 1, InterfaceGraphicRole = 2, InterfaceCanvasRole = 4 };
    bool hasRole(Role role) const { return (roles_ & role) != 0; }

    // Removes this component at the end of the frame.
    void destroy();

    // Starts a routine under a name (a string literal); it runs at once up to its first wait.
    void startRoutine(std::string_view name, Routine routine);
    // Starts a routine without a name; it can only be stopped with its component or object.
    void startRoutine(Routine routine);
    // Stops every routine of this component started under `name`, including the calling one,
    // which then ends at its next wait.
    void stopRoutines(std::string_view name);
    void stopAllRoutines();
    int runningRoutineCount(std::string_view name) const;

    // Engine hooks. They are called by the engine only.
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFrame();
    virtual void onPhysicsStep();
    virtual void onGui();
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onCollisionBegin(const Collision&) {}
    virtual void onDestroy() {}
    virtual void onPrepare() {}

protected:
    Component() = default;
    void addRole(Role role) { roles_ = static_cast<std::uint8_t>(roles_ | role); }

private:
    friend class GameObject;
    friend class Scene;
    template <class> friend class Handle;

    enum Hook : unsigned { FrameHook = 1, PhysicsHook = 2, GuiHook = 4 };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool pendingDestroy_ = false;
    unsigned unusedHooks_ = 0; // hooks found not overridden, skipped from then on
    unsigned listedHooks_ = 0; // the hook lists of the scene it is in
    std::uint8_t roles_ = 0;
    LifeToken life_;
};

} // namespace ob
