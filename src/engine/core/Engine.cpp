/*
 * Keeps a static table of named scene definitions and runs one live scene through a fixed frame
 * order. Loads asked for through SceneManager are only noted on the current engine; tick() acts on
 * them after the systems' last hook, so a scene is not destroyed under its own running hooks.
 * Direct and background loads both end in switchScene(), which takes the old scene down before
 * building the new one. The clock lives in Time's statics, which the constructor resets and tick()
 * advances.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <map>

namespace ob {

namespace {
// A function-local static exists from its first use, so static initialisers in other files can
// register scenes. std::less<> lets a string_view be looked up without building a string.
std::map<std::string, SceneDefinition, std::less<>>& registry() {
    static std::map<std::string, SceneDefinition, std::less<>> scenes;
    return scenes;
}
} // namespace

// --- SceneManager --------------------------------------------------------------------------

void SceneManager::registerScene(std::string name, SceneDefinition definition) {
    // Registering a name again replaces its definition.
    registry()[std::move(name)] = std::move(definition);
}

void SceneManager::registerScene(std::string name, std::function<void(Scene&)> build) {
    registerScene(std::move(name), SceneDefinition{std::move(build), {}});
}

bool SceneManager::hasScene(std::string_view name) {
    return registry().find(name) != registry().end();
}

// The pointer survives other registrations, because map nodes do not move, but not
// clearRegistry().
const SceneDefinition* SceneManager::definition(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

void SceneManager::clearRegistry() {
    registry().clear();
}

void SceneManager::loadScene(std::string_view name) {
    Engine* engine = Engine::current();
    if (!engine) return;
    if (!hasScene(name)) {
        Log::error("Scene \"" + std::string(name) +
                   "\" is not registered; register it with SceneManager::registerScene.");
        return;
    }
    // The last request before the end of the frame wins.
    engine->pendingScene_ = std::string(name);
}

// The result is never null, but without an engine or a registered scene nothing advances it.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->scene_ = std::string(name);
    Engine* engine = Engine::current();
    if (!engine) return operation;
    if (!hasScene(name)) {
        Log::error("Scene \"" + std::string(name) +
                   "\" is not registered; register it with SceneManager::registerScene.");
        return operation;
    }
    engine->backgroundLoad_ = operation;
    return operation;
}

Scene* SceneManager::activeScene() {
    return Engine::current() ? Engine::current()->activeScene() : nullptr;
}

// --- Engine --------------------------------------------------------------------------------

Engine::Engine() {
    if (current_)
        Log::warning("A second Engine was created while one is running; the newest one is current.");
    current_ = this;
    Time::deltaTime_ = 0;
    Time::unscaledDeltaTime_ = 0;
    Time::time_ = 0;
    Time::fixedTime_ = 0;
    Time::realTime_ = 0;
    Time::timeScale_ = 1;
    Time::frameCount_ = 0;
    Time::inPhysicsStep_ = false;
}

// Systems still in the list are called here when a scene is live, so they must outlive the engine
// or be removed first.
Engine::~Engine() {
    unloadScene();
    // A newer engine may have taken over as current and must stay so.
    if (current_ == this) current_ = nullptr;
}

// tick() iterates this list, so systems must not be added or removed from inside a system's hook.
void Engine::addSystem(EngineSystem& system) {
    systems_.push_back(&system);
}

void Engine::removeSystem(EngineSystem& system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void Engine::tick(float realSeconds) {
    // The unscaled clock gets the capped value too: time lost in a long stall is not caught up.
    const float real = std::clamp(realSeconds, 0.f, Time::kMaximumFrameTime);
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = real;
    Time::realTime_ += real;
    Time::deltaTime_ = real * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    if (Scene* scene = scene_.get()) {
        scene->runPendingStarts();
        for (EngineSystem* s : systems_)
            s->frameBegin();

        physicsAccumulator_ += Time::deltaTime_;
        const double step = Time::fixedDeltaTime_;
        int steps = 0;
        // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the
        // next frame. The small tolerance keeps rounding from delaying a step that is due.
        while (physicsAccumulator_ + 1e-9 >= step && steps < Time::kMaximumStepsPerFrame) {
            physicsAccumulator_ -= step;
            Time::fixedTime_ += step;
            Time::inPhysicsStep_ = true;
            scene->dispatchPhysicsStep();
            for (EngineSystem* s : systems_)
                s->physicsStep(Time::fixedDeltaTime_);
            Time::inPhysicsStep_ = false;
            ++steps;
        }
        // At the cap, at most one step of backlog is kept; otherwise slow frames would pile up
        // physics work.
        if (steps == Time::kMaximumStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, step);

        scene->dispatchFrame();
        for (EngineSystem* s : systems_)
            s->lateFrame();
        scene->runRoutines();
        scene->dispatchGui();
        for (EngineSystem* s : systems_)
            s->render();
        scene->processRemovals();
    }
    for (EngineSystem* s : systems_)
        s->frameEnd();

    advanceBackgroundLoad();
    if (!pendingScene_.empty()) {
        std::string name;
        // Emptied before the switch, so a load requested while the new scene is being built
        // survives until the next tick.
        name.swap(pendingScene_);
        switchScene(name);
    }
}

// Runs at most one prepare step per tick. Three steps report 0.3, 0.6 and 0.9, and the fourth tick
// may activate the scene; with no steps the first tick may.
void Engine::advanceBackgroundLoad() {
    if (!backgroundLoad_) return;
    AsyncOperation& op = *backgroundLoad_;
    const SceneDefinition* def = SceneManager::definition(op.scene_);
    if (!def) {
        backgroundLoad_.reset();
        return;
    }
    const std::size_t total = def->prepareSteps.size();
    if (op.stepsDone_ < total) {
        def->prepareSteps[op.stepsDone_++]();
        op.progress_ = 0.9f * static_cast<float>(op.stepsDone_) / static_cast<float>(total);
        return;
    }
    op.progress_ = 0.9f;
    // A pending direct load goes first; this scene then replaces it on a later tick.
    if (!op.allowSceneActivation || !pendingScene_.empty()) return;
    // Holds the operation alive for the uses of op below and frees the slot for a load the new
    // scene may start.
    auto finished = std::move(backgroundLoad_);
    switchScene(op.scene_);
    finished->progress_ = 1;
    finished->done_ = true;
}

void Engine::loadSceneNow(std::string_view name) {
    switchScene(std::string(name));
}

void Engine::unloadScene() {
    if (!scene_) return;
    scene_.reset();
    for (EngineSystem* s : systems_)
        s->sceneUnloaded();
}

void Engine::switchScene(const std::string& name) {
    // Looked up before unloading, so an unknown name leaves the current scene running.
    const SceneDefinition* def = SceneManager::definition(name);
    if (!def) {
        Log::error("Scene \"" + name + "\" is not registered; register it with SceneManager::registerScene.");
        return;
    }
    unloadScene();
    physicsAccumulator_ = 0;
    // Whatever slowed the old scene went with it, often before its own step back to normal ran.
    Time::timeScale_ = 1;
    // Stored before the build, so activeScene() already gives the new scene to code the build
    // calls.
    scene_ = std::make_unique<Scene>(name);
    Scene& scene = *scene_;
    scene.beginBuild();
    def->build(scene);
    scene.endBuild();
    scene.prepareComponents();
    for (EngineSystem* s : systems_)
        s->sceneLoaded(scene);
}

} // namespace ob
