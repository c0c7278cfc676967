#include "game/menus/SplashScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/menus/SceneNames.h"
#include "game/menus/Settings.h"
#include "game/planet/SavedKeys.h"

namespace ob::game {

namespace {
const Vector3 kNoticeFullScale{1.3f, 1.3f, 1.3f};
constexpr float kNoticeGrowth = 0.5f;
} // namespace

void SplashScreen::onStart() {
    const std::string planet = load(keys::planetToLoad);
    const float fraction = loadPlanetPercent(planet);
    sceneToLoad = std::string(fraction < 1 ? kGameScene : kMainMenuScene);
    // The player's saved sound and shake choices hold from the first sound of the run.
    Settings::ApplySavedChoices();
    startRoutine("LoadAsyncScene", LoadAsyncScene());
}

Routine SplashScreen::LoadAsyncScene() {
    operation = SceneManager::loadSceneAsync(sceneToLoad);
    if (!operation) co_return;
    // A choice made before the load existed is applied now instead of going to an empty operation.
    operation->allowSceneActivation = chosen_;
    while (!operation->isDone()) {
        if (slider) slider->setValue(operation->progress());
        co_await NextFrame{};
    }
}

void SplashScreen::onFrame() {
    if (UseHeadPhones) {
        Transform& notice = UseHeadPhones->transform();
        notice.setLocalScale(math::lerp(notice.localScale(), kNoticeFullScale, Time::deltaTime() * kNoticeGrowth));
    }
    nextHide += Time::deltaTime();
    if (nextHide > dificultyTimer) {
        if (selectDificulty) selectDificulty->setActive(true);
        if (UseHeadPhones) UseHeadPhones->setActive(false);
    }
}

void SplashScreen::ChangeDificulty(int dificultyReference) {
    save(keys::dificulty, dificultyReference);
    chosen_ = true;
    if (operation) operation->allowSceneActivation = true;
}

} // namespace ob::game
