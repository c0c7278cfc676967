/*
 * Fades an image to black and then loads the game scene. loadScene only raises a flag; onFrame
 * raises the opacity from then on and starts the loading routine once it passes 1.
 */
#include "game/menus/SceneTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menus/SceneNames.h"

namespace ob::game {

namespace {
// Opacity gained per second of game time, so the fade takes 1 / 5 = 0.2 s.
constexpr float kFadeSpeed = 5;
} // namespace

void SceneTransition::onCreate() {
    registerInstance(this);
}

void SceneTransition::onStart() {
    image_ = gameObject().getComponent<Image>();
}

void SceneTransition::loadScene() {
    for (GameObject* child : wiring.childrenToActivate)
        if (child) child->setActive(true);
    sceneRequested_ = true;
    if (wiring.slider) wiring.slider->gameObject().setActive(true);
}

void SceneTransition::onFrame() {
    if (!sceneRequested_) return;
    opacity_ += Time::deltaTime() * kFadeSpeed;
    if (image_) image_->color = Color(0, 0, 0, opacity_);
    // The opacity keeps growing in later frames, so the flag is what keeps the load from starting
    // twice.
    if (opacity_ > 1 && !routineStarted_) {
        routineStarted_ = true;
        startRoutine("LoadAsyncScene", loadAsyncScene());
    }
}

Routine SceneTransition::loadAsyncScene() {
    const auto operation = SceneManager::loadSceneAsync(kGameScene);
    if (!operation) co_return;
    while (!operation->isDone()) {
        if (wiring.slider) wiring.slider->setValue(operation->progress());
        // Hands control back until the next frame, so the bar is updated once a frame while the
        // load runs.
        co_await NextFrame{};
    }
}

} // namespace ob::game
