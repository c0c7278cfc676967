/*
 * Puts process-wide services (preferences, notifications, language, screen, input, resources) into
 * a known state, then builds the game's systems on the engine inherited from TestWorld. The
 * installed stores are members of the world, so the destructor uninstalls them before they die.
 * Since these services are global, two of these worlds must not be alive at once. The remaining
 * methods prepare a planet, load the game scene and feed input, advancing frames where a step
 * needs one.
 */
#include "support/GameWorld.h"

#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/menus/PlayButton.h"
#include "game/menus/SceneNames.h"
#include "game/planet/Nature.h"
#include "game/planet/PlanetController.h"
#include "game/saved/SavedKeys.h"
#include "platform/language/SystemLanguage.h"
#include "platform/notifications/Notifications.h"
#include "platform/prefs/Preferences.h"
#include "scenes/Scenes.h"

namespace ob::test {

GameWorld::GameWorld(std::uint64_t seed) : TestWorld(seed) {
    Preferences::setStore(&preferences_);
    Notifications::setService(&notifications_);
    SystemLanguage::setOverride(Language::English);
    SystemLanguage::setChoice(std::nullopt);
    Screen::setSize(1280, 720);
    Input::reset();
    Resources::clearCache();
    // Built last, so the systems start with the test's stores, language and screen size already in
    // place.
    systems_ = std::make_unique<app::EngineSystems>(engine(), AudioSystem::Backend::Silent);
}

GameWorld::~GameWorld() {
    // The systems go first, while the stores and the engine they were built on still exist.
    systems_.reset();
    Input::reset();
    SystemLanguage::setOverride(std::nullopt);
    Notifications::setService(nullptr);
    SystemLanguage::setChoice(std::nullopt);
    Preferences::setStore(nullptr);
}

Scene& GameWorld::loadGame() {
    scenes::registerScenes();
    engine().loadSceneNow(game::kGameScene);
    return scene();
}

void GameWorld::usePlanet(const std::string& name, const std::vector<Vector3>& natureSpots) {
    // The name and positions are captured by value, so the builder does not depend on the caller's
    // arguments staying alive.
    Resources::registerTemplate(name, [name, natureSpots](Scene& s) -> GameObject& {
        GameObject& root = s.createObject(name);
        root.addComponent<game::PlanetController>();
        for (std::size_t i = 0; i < natureSpots.size(); ++i) {
            GameObject& plant = s.createObject("Nature" + std::to_string(i), &root.transform());
            plant.setTag("Nature");
            plant.transform().setLocalPosition(natureSpots[i]);
            plant.addComponent<game::Nature>();
        }
        return root;
    });
    game::save(game::keys::planetToLoad, name);
}

void GameWorld::startGame() {
    // Without a PlayButton instance nothing is started, but the frame still runs.
    if (game::PlayButton::Instance) game::PlayButton::Instance->startGame();
    frames(1);
}

void GameWorld::holdKey(Key key, bool down) {
    Input::setKey(key, down);
}

void GameWorld::tap(const Vector2& screenPoint, int fingerId) {
    Input::pressTouch(fingerId, screenPoint);
    // A frame between press and release lets the game see the finger down before it lifts.
    frames(1);
    Input::releaseTouch(fingerId);
    frames(1);
}

} // namespace ob::test
