/*
 * LoadScene arms the transition; onFrame then darkens the image until its opacity passes 1 and
 * starts the coroutine that loads the game scene and feeds the slider. GoToScene gates the fade,
 * and startedCourutine limits the load to one start.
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
constexpr float kFadeSpeed = 5;
} // namespace

void SceneTransition::onCreate() { registerInstance(this); }

void SceneTransition::onStart() { image = gameObject().getComponent<Image>(); }

void SceneTransition::LoadScene() {
    for (GameObject* child : childsToActivate)
        if (child) child->setActive(true);
    GoToScene = true;
    if (slider) slider->gameObject().setActive(true);
}

void SceneTransition::onFrame() {
    if (!GoToScene) return;
    // Five units per second turn the image fully black in about 0.2 seconds of game time.
    opacity += Time::deltaTime() * kFadeSpeed;
    if (image) image->color = Color(0, 0, 0, opacity);
    if (opacity > 1 && !startedCourutine) {
        startedCourutine = true;
        startRoutine("LoadAsyncScene", LoadAsyncScene());
    }
}

Routine SceneTransition::LoadAsyncScene() {
    const auto operation = SceneManager::loadSceneAsync(kGameScene);
    if (!operation) co_return;
    while (!operation->isDone()) {
        if (slider) slider->setValue(operation->progress());
        co_await NextFrame{};
    }
}

} // namespace ob::game
