// The engine's frame, driven from outside by one tick() per frame: a loop on desktops, an
// animation callback in a browser. Nothing in here blocks and no thread is started.
//
// One frame: pending start hooks -> systems' frame begin -> physics steps (component step hooks,
// then the systems' step, which delivers contacts) -> frame hooks -> systems' late frame ->
// routines -> GUI pass -> render -> removals -> systems' frame end -> scene switch.
#pragma once

#include "engine/core/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ob {

class Scene;

// A module that takes part in the frame (physics, input, audio, rendering, preference commits).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void frameBegin() {}
    virtual void physicsStep(float /*stepSeconds*/) {}
    virtual void lateFrame() {}
    virtual void render() {}
    virtual void frameEnd() {}
    virtual void sceneUnloaded() {}
    virtual void sceneLoaded(Scene&) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine currently running; there is one at a time.
    static Engine* current() { return current_; }

    // Systems are not owned and are called in the order added.
    void addSystem(EngineSystem& system);
    void removeSystem(EngineSystem& system);

    // Advances one frame of `realSeconds` (capped at Time::kMaximumFrameTime).
    void tick(float realSeconds);

    // Replaces the active scene now (start-up and tests); elsewhere use SceneManager::loadScene.
    void loadSceneNow(std::string_view name);
    // Removes the active scene now, with its hooks, leaving none (shutdown).
    void unloadScene();
    Scene* activeScene() const { return scene_.get(); }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class SceneManager;

    void switchScene(const std::string& name);
    void advanceBackgroundLoad();

    static inline Engine* current_ = nullptr;
    std::vector<EngineSystem*> systems_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> backgroundLoad_;
    double physicsAccumulator_ = 0;
    bool quitRequested_ = false;
};

} // namespace ob
