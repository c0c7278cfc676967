// The first scene's component: a notice that slowly grows, then the difficulty choice, while the
// next scene ("Game", or "Main Menu" when the planet to load is complete) loads in the background.
// The loaded scene takes over only once a difficulty is chosen; until then the loading bar stands
// full and the difficulty panel says the game is ready.
#pragma once

#include "engine/core/Component.h"
#include "game/saved/Difficulty.h"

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
    struct Tuning {
        float difficultyTimer = 3; // seconds of game time the notice is up before the panel
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        Slider* slider = nullptr; // the loading bar
        GameObject* headphonesNotice = nullptr; // the notice that grows first
        GameObject* difficultyChoice = nullptr; // the difficulty panel that replaces it
        // Shown once the load is ready (a line of the difficulty panel), and hidden then (the
        // bar's "Loading..." caption).
        GameObject* readyNotice = nullptr;
        GameObject* loadingNotice = nullptr;
    };
    Wiring wiring;

    // "Game", or "Main Menu" when the planet to load is complete; chosen at start.
    const std::string& sceneToLoad() const { return sceneToLoad_; }
    // The background load; null until it starts, and again once it is done.
    const std::shared_ptr<AsyncOperation>& operation() const { return operation_; }
    // Seconds of game time since the splash started.
    float nextHide() const { return nextHide_; }

    void onStart() override;
    void onFrame() override;

    // The difficulty panel's buttons: saves the choice and lets the loaded scene in.
    void changeDifficulty(Difficulty choice);
    Routine loadAsyncScene();

    // Whether a difficulty was chosen in this visit.
    bool difficultyChosen() const { return chosen_; }

private:
    void showProgress(float progress);

    std::string sceneToLoad_;
    std::shared_ptr<AsyncOperation> operation_;
    float nextHide_ = 0;
    bool chosen_ = false;
};

} // namespace ob::game
