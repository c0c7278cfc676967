#include "game/menus/SplashScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/menus/SceneNames.h"
#include "game/menus/Settings.h"
#include "game/saved/SavedKeys.h"

namespace ob::game {

namespace {
const Vector3 kNoticeFullScale{1.3f, 1.3f, 1.3f};
constexpr float kNoticeGrowth = 0.5f;
// A background load's progress once the scene is prepared and waits to be let in.
constexpr float kLoadPrepared = 0.9f;

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void SplashScreen::onStart() {
    const std::string planet = load(keys::planetToLoad);
    const float fraction = loadPlanetPercent(planet);
    sceneToLoad_ = std::string(fraction < 1 ? kGameScene : kMainMenuScene);
    // The player's saved sound and shake choices hold from the first sound of the run.
    Settings::applySavedChoices();
    startRoutine("LoadAsyncScene", loadAsyncScene());
}

Routine SplashScreen::loadAsyncScene() {
    operation_ = SceneManager::loadSceneAsync(sceneToLoad_);
    if (!operation_) co_return;
    // A choice made before the load existed is applied now instead of going to an empty operation_.
    operation_->allowSceneActivation = chosen_;
    while (!operation_->isDone()) {
        showProgress(operation_->progress());
        co_await NextFrame{};
    }
}

// The bar fills over the preparation, which is all of the load a player waits for: the rest is
// the switch, and that waits for the player.
void SplashScreen::showProgress(float progress) {
    const bool ready = progress >= kLoadPrepared;
    if (wiring.slider) wiring.slider->setValue(ready ? 1 : progress / kLoadPrepared);
    setShown(wiring.readyNotice, ready);
    setShown(wiring.loadingNotice, !ready);
}

void SplashScreen::onFrame() {
    if (wiring.headphonesNotice) {
        Transform& notice = wiring.headphonesNotice->transform();
        notice.setLocalScale(
            math::lerp(notice.localScale(), kNoticeFullScale, Time::deltaTime() * kNoticeGrowth));
    }
    nextHide_ += Time::deltaTime();
    if (nextHide_ > tuning.difficultyTimer) {
        if (wiring.difficultyChoice) wiring.difficultyChoice->setActive(true);
        if (wiring.headphonesNotice) wiring.headphonesNotice->setActive(false);
    }
}

void SplashScreen::changeDifficulty(Difficulty choice) {
    save(keys::difficulty, choice);
    chosen_ = true;
    if (operation_) operation_->allowSceneActivation = true;
}

} // namespace ob::game
