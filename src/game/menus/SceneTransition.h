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
    bool GoToScene = false;
    float opacity = 0;
    Image* image = nullptr;
    Slider* slider = nullptr;
    bool startedCourutine = false;
    std::vector<GameObject*> childsToActivate;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void LoadScene();
    Routine LoadAsyncScene();
};

} // namespace ob::game
