/*
 * Runs the life of a scene's objects: creation, per-frame hooks, routines and delayed removal. A
 * component carries created, live and started flags, which decide the hooks it gets next. Removal
 * first only marks; processRemovals() later runs the last hooks and frees the memory, so a hook
 * may remove things while a list is being walked. Lists that hooks can lengthen are walked by
 * index, because an append may move their storage.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace ob {

namespace {
// Slack for comparing clocks that were built by summing frame times.
constexpr double kTimeSlack = 1e-6;
} // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
    // Room for a busy scene, so that steady play never grows these lists.
    objects_.reserve(1024);
    frameHooks_.reserve(1024);
    physicsHooks_.reserve(1024);
    guiHooks_.reserve(1024);
    startQueue_.reserve(256);
    routines_.reserve(256);
    removedObjects_.reserve(64);
    removedComponents_.reserve(64);
}

Scene::~Scene() {
    // Done before the members are destroyed, so that onDisable and onDestroy still find the
    // scene's lists and templates in place.
    teardown();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    roots_.push_back(&object.transform());
    if (parent) object.transform().setParent(parent, false);
    return object;
}

GameObject& Scene::instantiate(const Template& source, Transform* parent) {
    // The build holds creation hooks back until the name and parent are set, so onCreate sees the
    // finished copy. Inside an outer build they wait for the outermost endBuild().
    beginBuild();
    GameObject& root = source.build(*this);
    root.setName(source.name() + "(Clone)");
    if (parent) root.transform().setParent(parent, false);
    endBuild();
    return root;
}

GameObject& Scene::instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    beginBuild();
    GameObject& root = source.build(*this);
    root.setName(source.name() + "(Clone)");
    if (parent) root.transform().setParent(parent, false);
    // Set after parenting, so that the requested placement has the last word.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    endBuild();
    return root;
}

const Template& Scene::addTemplate(std::string name, Template::Builder builder) {
    // A deque keeps references to its elements valid when more are added at the end, so callers
    // can hold on to the returned template.
    return templates_.emplace_back(std::move(name), std::move(builder));
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && !object->isBeingDestroyed() && object->tag() == tag)
            return object.get();
    return nullptr;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    // Matches are appended; what the caller already had in `out` stays.
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && !object->isBeingDestroyed() && object->tag() == tag)
            out.push_back(object.get());
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && !object->isBeingDestroyed() && object->name() == name)
            return object.get();
    return nullptr;
}

// --- hooks ---------------------------------------------------------------------------------

void Scene::registerComponent(Component& component) {
    // Listed before any hook runs, so the hook order follows registration even when creation waits
    // for the end of a build.
    listHooks(component);
    if (isBuilding())
        queueForCreation(component.gameObject());
    else
        refreshComponent(component);
}

void Scene::queueForCreation(GameObject& object) {
    // Only a repeat of the last entry is filtered: three components added in a row to one object
    // queue it once. A later duplicate does no harm, since refreshComponent() skips the steps
    // already taken.
    if (creationQueue_.empty() || creationQueue_.back() != &object) creationQueue_.push_back(&object);
}

void Scene::beginBuild() {
    if (buildDepth_++ == 0) creationQueue_.clear();
}

void Scene::endBuild() {
    if (--buildDepth_ > 0) return;
    // Hooks run with the build closed: a copy made inside a creation hook is built and created
    // at once, with its own queue appended and drained behind the current position.
    std::vector<GameObject*> queue;
    // The swap leaves the member empty, so a build opened by a hook clears and fills that one and
    // not the list walked below.
    queue.swap(creationQueue_);
    for (GameObject* object : queue)
        if (!object->isBeingDestroyed()) refreshSubtree(*object);
}

void Scene::prepareComponents() {
    // By index: a component may make storage, never objects, but the list is not held across it.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (object.isBeingDestroyed()) continue;
        for (std::size_t c = 0; c < object.components_.size(); ++c)
            if (!object.components_[c]->pendingDestroy_) object.components_[c]->onPrepare();
    }
}

void Scene::refreshSubtree(GameObject& object) {
    // An object's own components come before its children, so a parent's onCreate and onEnable run
    // ahead of theirs.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        refreshComponent(*object.components_[i]);
    const auto& children = object.transform().children_;
    for (std::size_t i = 0; i < children.size(); ++i)
        refreshSubtree(children[i]->gameObject());
}

void Scene::refreshComponent(Component& c) {
    // Brings one component in line with its object's active state and its own enabled flag.
    // onCreate needs only an active object, so a disabled component is created too, but it does
    // not go live.
    if (c.pendingDestroy_ || tearingDown_) return;
    GameObject& object = *c.gameObject_;
    if (object.activeInHierarchy_ && !c.created_) {
        // Each flag is set before its hook, so a hook that leads back here does not run a second
        // time.
        c.created_ = true;
        c.onCreate();
    }
    // onCreate may have removed the component or deactivated its object, so both are read again
    // from here on.
    if (c.pendingDestroy_) return;
    const bool active = object.activeInHierarchy_;
    const bool wanted = active && c.enabled_ && c.created_;
    if (wanted && !c.live_) {
        c.live_ = true;
        listHooks(c);
        c.onEnable();
        if (!c.started_) startQueue_.push_back(&c);
    } else if (!wanted && c.live_) {
        c.live_ = false;
        c.onDisable();
    }
    // Only an inactive object ends the routines; disabling just the component leaves them running.
    if (!active) stopRoutines(c, {}, true);
}

void Scene::runPendingStarts() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        // A component switched off and on before its start is queued twice; the started flag lets
        // only the first entry through. One that is off now is skipped, and is queued again when
        // it next goes live.
        if (c->live_ && !c->started_ && !c->pendingDestroy_) {
            c->started_ = true;
            c->onStart();
        }
    }
    startQueue_.clear();
}

// The hook lists hold live components only (and those about to be): a pool's idle copies cost
// a frame nothing. A component that goes live joins the end of each list it is not in.
void Scene::listHooks(Component& c) {
    const std::pair<std::vector<Component*>*, unsigned> lists[] = {{&frameHooks_, Component::FrameHook},
                                                                   {&physicsHooks_, Component::PhysicsHook},
                                                                   {&guiHooks_, Component::GuiHook}};
    for (const auto& [list, bit] : lists)
        if (!(c.listedHooks_ & bit) && !(c.unusedHooks_ & bit)) {
            list->push_back(&c);
            c.listedHooks_ |= bit;
        }
}

// Entries that leave are dropped as the walk goes, the rest keep their order; what a hook adds
// at the end is walked in the same pass, as it always was.
template <class Hook> void Scene::dispatch(std::vector<Component*>& list, unsigned hookBit, Hook&& call) {
    // Compacts in place: with A, B and C listed and B no longer live, A stays at 0, C moves to 1
    // and the list shrinks to 2. `kept` never passes `i`, so only visited slots are overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        // A live component that has not started yet keeps its place but is not called.
        if (c->live_ && c->started_ && !c->pendingDestroy_) call(*c);
        // Checked after the call, so a component that goes off in its own hook leaves at once.
        // Clearing the listed bit lets listHooks() add it again later.
        if ((c->unusedHooks_ & hookBit) || !c->live_) {
            c->listedHooks_ &= ~hookBit;
            continue;
        }
        list[kept++] = c;
    }
    list.resize(kept);
}

void Scene::dispatchPhysicsStep() {
    dispatch(physicsHooks_, Component::PhysicsHook, [](Component& c) { c.onPhysicsStep(); });
}
void Scene::dispatchFrame() {
    dispatch(frameHooks_, Component::FrameHook, [](Component& c) { c.onFrame(); });
}
void Scene::dispatchGui() {
    dispatch(guiHooks_, Component::GuiHook, [](Component& c) { c.onGui(); });
}

void Scene::sendTriggerEnter(GameObject& target, Collider& other) {
    // Unlike the per-frame hooks, contact messages also reach live components whose onStart has
    // not run yet. The flags are read before each call, so one handler can switch off the next.
    for (std::size_t i = 0; i < target.components_.size(); ++i)
        if (Component& c = *target.components_[i]; c.live_ && !c.pendingDestroy_) c.onTriggerEnter(other);
}
void Scene::sendTriggerStay(GameObject& target, Collider& other) {
    for (std::size_t i = 0; i < target.components_.size(); ++i)
        if (Component& c = *target.components_[i]; c.live_ && !c.pendingDestroy_) c.onTriggerStay(other);
}
void Scene::sendCollisionBegin(GameObject& target, const Collision& collision) {
    for (std::size_t i = 0; i < target.components_.size(); ++i)
        if (Component& c = *target.components_[i]; c.live_ && !c.pendingDestroy_)
            c.onCollisionBegin(collision);
}

// --- routines ------------------------------------------------------------------------------

void Scene::startRoutine(Component& owner, std::string_view name, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    auto& promise = handle.promise();
    promise.owner = &owner;
    promise.name = name;
    promise.running = true;
    // The coroutine starts suspended, which leaves time to fill in the owner and name; this runs
    // it to its first wait.
    handle.resume();
    promise.running = false;
    // A body that ends without waiting is freed here and never enters the list.
    if (handle.done() || promise.stopped) {
        handle.destroy();
        return;
    }
    routines_.push_back(handle);
}

void Scene::runRoutines() {
    const long frame = Time::frameCount();
    const double now = Time::preciseTime();
    const double real = Time::preciseRealtime();
    bool pruned = false;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // The handle is copied because a resumed routine may start others, and the growing list
        // could move its entries.
        Routine::Handle handle = routines_[i];
        if (!handle) {
            pruned = true;
            continue;
        }
        auto& promise = handle.promise();
        if (!promise.stopped) {
            // A routine started during this pass lands at the end of the list and is reached by
            // this loop, but it was suspended in this same frame and so waits for the next one,
            // even with a wait of 0 seconds.
            if (promise.suspendedFrame >= frame) continue;
            bool ready = true;
            // The slack absorbs rounding in summed frame times: with wakeAt at 2.0 and the clock
            // at 1.9999995, the routine wakes now and not a frame later.
            if (promise.wait == Routine::promise_type::Wait::Scaled)
                ready = now + kTimeSlack >= promise.wakeAt;
            if (promise.wait == Routine::promise_type::Wait::Real)
                ready = real + kTimeSlack >= promise.wakeAt;
            if (!ready) continue;
            promise.running = true;
            handle.resume();
            promise.running = false;
        }
        // A routine stopped during its own step was only flagged; it is suspended again by now and
        // can be destroyed.
        if (handle.done() || promise.stopped) {
            handle.destroy();
            routines_[i] = nullptr;
            pruned = true;
        }
    }
    // Ended routines leave null entries during the walk, so that indices hold; they are squeezed
    // out here.
    if (pruned) routines_.erase(std::remove(routines_.begin(), routines_.end(), nullptr), routines_.end());
}

void Scene::stopRoutines(const Component& owner, std::string_view name, bool everyName) {
    for (auto& handle : routines_) {
        if (!handle) continue;
        auto& promise = handle.promise();
        if (promise.owner != &owner || (!everyName && promise.name != name)) continue;
        promise.stopped = true;
        // Destroying a coroutine that is not suspended is undefined behaviour, so a running one
        // keeps its frame until control is back in runRoutines().
        if (!promise.running) {
            handle.destroy();
            handle = nullptr;
        }
    }
}

int Scene::routineCount(const Component& owner, std::string_view name) const {
    int count = 0;
    for (const auto& handle : routines_)
        if (handle && handle.promise().owner == &owner && !handle.promise().stopped &&
            handle.promise().name == name)
            ++count;
    return count;
}

// --- removal -------------------------------------------------------------------------------

void Scene::markForRemoval(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    // Routines end at once, while onDisable and onDestroy wait for processRemovals().
    stopRoutines(component, {}, true);
    removedComponents_.push_back(&component);
}

void Scene::markForRemoval(GameObject& object) {
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    removedObjects_.push_back(&object);
    // These components are not put in removedComponents_; processRemovals() reaches them through
    // their object.
    for (auto& c : object.components_)
        if (!c->pendingDestroy_) {
            c->pendingDestroy_ = true;
            stopRoutines(*c, {}, true);
        }
    for (Transform* child : object.transform().children())
        markForRemoval(child->gameObject());
}

void Scene::processRemovals() {
    if (removedComponents_.empty() && removedObjects_.empty()) return;

    // Hooks first, while everything still exists; they may ask for more removals.
    auto finish = [](Component& c) {
        // The flags are cleared first, so a component removed by itself and then along with its
        // object gets its last hooks only once.
        if (c.live_) {
            c.live_ = false;
            c.onDisable();
        }
        if (c.created_) {
            c.created_ = false;
            c.onDestroy();
        }
    };
    for (std::size_t i = 0; i < removedComponents_.size(); ++i)
        finish(*removedComponents_[i]);
    for (std::size_t i = 0; i < removedObjects_.size(); ++i)
        for (std::size_t k = 0; k < removedObjects_[i]->components_.size(); ++k)
            finish(*removedObjects_[i]->components_[k]);

    auto dead = [](Component* c) { return c && c->pendingDestroy_; };
    // These lists hold raw pointers, so they are purged before the owners below free the
    // components.
    for (auto* list : {&frameHooks_, &physicsHooks_, &guiHooks_, &startQueue_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());

    for (Component* c : removedComponents_) {
        if (c->gameObject_->pendingDestroy_) continue; // goes with its object
        auto& list = c->gameObject_->components_;
        list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    }
    removedComponents_.clear();

    for (GameObject* object : removedObjects_) {
        Transform& t = object->transform();
        // Only the top of a removed subtree is unlinked: if A goes with its child B, A leaves its
        // siblings and B is skipped, as its parent goes too.
        if (t.parent_ && t.parent_->gameObject().pendingDestroy_) continue;
        auto& siblings = t.siblings();
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        t.parent_ = nullptr;
    }
    removedObjects_.clear();
    // Freed last, because the loop above still reads the parents' flags. The remaining objects
    // keep their creation order, which the searches rely on.
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->pendingDestroy_; }),
        objects_.end());
}

void Scene::teardown() {
    // From here refreshComponent() does nothing, so a last hook that toggles something cannot
    // create or enable components.
    tearingDown_ = true;
    // Routine frames go first, while the components that their locals may refer to still exist.
    for (auto& handle : routines_)
        if (handle) handle.destroy();
    routines_.clear();
    // Every live component is disabled before the first onDestroy runs, and nothing is freed until
    // both passes are over.
    for (auto& object : objects_)
        for (auto& c : object->components_)
            if (c->live_) {
                c->live_ = false;
                c->onDisable();
            }
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t k = 0; k < objects_[i]->components_.size(); ++k)
            if (auto& c = objects_[i]->components_[k]; c->created_) {
                c->created_ = false;
                c->onDestroy();
            }
    roots_.clear();
    objects_.clear();
}

} // namespace ob
