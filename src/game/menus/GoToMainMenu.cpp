/*
 * Keeps its object only when the starting planet's saved fraction is exactly 1, and loads the menu
 * scene on request.
 */
#include "game/menus/GoToMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/menus/SceneNames.h"
#include "game/saved/SavedKeys.h"

namespace ob::game {

void GoToMainMenu::onStart() {
    if (loadPlanetPercent(keys::kStartingPlanet) != 1) gameObject().destroy();
}

void GoToMainMenu::changeScene() {
    SceneManager::loadScene(kMainMenuScene);
}

} // namespace ob::game
