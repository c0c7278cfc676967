// Scenes by name: registered builders, loaded synchronously (at the end of the frame) or in the
// background with progress, a done flag and "allow activation".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ob {

class Scene;

struct SceneDefinition {
    std::function<void(Scene&)> build;
    // Work done ahead of a background load, one step per frame (warming resources up).
    std::vector<std::function<void()>> prepareSteps;
};

class AsyncOperation {
public:
    // 0..0.9 while preparing, 0.9 while activation is held back, 1 once the scene took over.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    friend class SceneManager;
    std::string scene_;
    std::size_t stepsDone_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    static void registerScene(std::string name, SceneDefinition definition);
    static void registerScene(std::string name, std::function<void(Scene&)> build);
    static bool hasScene(std::string_view name);
    static const SceneDefinition* definition(std::string_view name);
    static void clearRegistry();

    // Replaces the active scene at the end of the current frame.
    static void loadScene(std::string_view name);
    // Prepares the scene over the next frames; it replaces the active scene at the end of the first
    // frame in which it is prepared and allowed to activate.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    static Scene* activeScene();
};

} // namespace ob
