/*
 * Forwards a component's requests to its scene, which it reaches through its game object, so
 * gameObject_ must be set before these calls. The component itself keeps just flags; the scene
 * runs the routines and acts on removal.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ob {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // During a build only the flag changes, because hooks must wait until the whole build exists.
    if (!scene().isBuilding()) scene().refreshComponent(*this);
}

void Component::destroy() {
    scene().markForRemoval(*this);
}

// The base versions only record that a class does without the hook, so the scene stops calling it.
void Component::onFrame() {
    // An override that calls this base version sets the bit too and would be skipped from then on.
    unusedHooks_ |= FrameHook;
}
void Component::onPhysicsStep() {
    unusedHooks_ |= PhysicsHook;
}
void Component::onGui() {
    unusedHooks_ |= GuiHook;
}

void Component::startRoutine(std::string_view name, Routine routine) {
    // Enabled state is not tested, so a disabled component on an active object can still start
    // routines.
    if (!gameObject_->activeInHierarchy() || pendingDestroy_) {
        Log::warning("Routine \"" + std::string(name) + "\" not started: its object \"" +
                     gameObject_->name() +
                     "\" is inactive. Activate the object before starting routines on it.");
        return;
    }
    scene().startRoutine(*this, name, std::move(routine));
}

void Component::startRoutine(Routine routine) {
    startRoutine(std::string_view{}, std::move(routine));
}

void Component::stopRoutines(std::string_view name) {
    scene().stopRoutines(*this, name, false);
}

void Component::stopAllRoutines() {
    scene().stopRoutines(*this, {}, true);
}

int Component::runningRoutineCount(std::string_view name) const {
    return scene().routineCount(*this, name);
}

} // namespace ob
