// The first scene's component: a notice that slowly grows, then the difficulty choice, while the
// next scene ("Game", or "Main Menu" when the planet to load is complete) loads in the background.
// The loaded scene takes over only once a difficulty is chosen.
#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace ob {
class AsyncOperation;
class GameObject;
class Slider;
} // namespace ob

namespace ob::game {

class SplashScreen : public Component {
public:
    Slider* slider = nullptr;
    std::string sceneToLoad;
    std::shared_ptr<AsyncOperation> operation;
    GameObject* UseHeadPhones = nullptr;
    GameObject* selectDificulty = nullptr;
    float dificultyTimer = 3;
    float nextHide = 0;

    void onStart() override;
    void onFrame() override;

    // One of the Dificulty values (EnemySpawner.h), from the difficulty panel's buttons.
    void ChangeDificulty(int dificultyReference);
    Routine LoadAsyncScene();

    // Whether a difficulty was chosen in this visit.
    bool dificultyChosen() const { return chosen_; }

private:
    bool chosen_ = false;
};

} // namespace ob::game
