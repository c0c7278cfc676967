// The menu's way into a game: a fade to black, then "Game" loaded in the background, replacing
// the menu as soon as it is ready. It only runs forward.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

#include <vector>

namespace ob {
class GameObject;
class Image;
class Slider;
} // namespace ob

namespace ob::game {

class SceneTransition : public Component, public SingleInstance<SceneTransition> {
public:
    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        Slider* slider = nullptr; // the loading bar, shown once the fade starts
        std::vector<GameObject*> childrenToActivate; // switched on when the fade starts
    };
    Wiring wiring;

    // Whether the fade was asked for, and whether the load has begun under it.
    bool sceneRequested() const { return sceneRequested_; }
    bool routineStarted() const { return routineStarted_; }
    // The black's opacity: 0 at first, above 1 once the screen is black.
    float opacity() const { return opacity_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void loadScene();
    Routine loadAsyncScene();

private:
    bool sceneRequested_ = false;
    float opacity_ = 0;
    Image* image_ = nullptr;
    bool routineStarted_ = false;
};

} // namespace ob::game
