/*
 * Answers the autoplayer's questions by looking at the running game afresh each time. Splash and
 * menu questions go through two pointers that sceneLoaded() sets and sceneUnloaded() clears; the
 * others mostly go through the components' static Instance pointers, checked for null where the
 * question may come at a moment when there is none. The calls that take an index make no such
 * checks, so the caller must first ask menuPlanetCount() or enemyCount() and stay below the
 * answer. The read functions return false and leave their output arguments untouched when there is
 * nothing to read.
 */
#include "game/view/AutoplayView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/menus/PlanetSelectionCamera.h"
#include "game/menus/PlayButton.h"
#include "game/menus/SplashScreen.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/player/ShootLaser.h"
#include "game/services/AdManager.h"

#include <algorithm>

namespace ob::game {

// Overwrites both pointers at once, so nothing found in an earlier scene carries over. onSplash()
// and inMenu() are simply tests of these two for null.
void AutoplayView::sceneLoaded(Scene& scene) {
    splash_ = scene.findComponent<SplashScreen>();
    menu_ = scene.findComponent<PlanetSelectionCamera>();
}

// Must run when the scene goes away, as the view does not own these components and would otherwise
// keep pointers to destroyed objects.
void AutoplayView::sceneUnloaded() {
    splash_ = nullptr;
    menu_ = nullptr;
}

bool AutoplayView::difficultyChoiceOpen() const {
    if (!splash_ || !splash_->wiring.difficultyChoice ||
        !splash_->wiring.difficultyChoice->activeInHierarchy())
        return false;
    return !splash_->difficultyChosen();
}

bool AutoplayView::menuButtonShown() const {
    const MainMenuPlayButton* button = MainMenuPlayButton::Instance;
    return menu_ && button && button->gameObject().activeInHierarchy();
}

std::size_t AutoplayView::menuPlanetCount() const {
    return menu_ ? menu_->dummyPlanets().size() : 0;
}

// Progress is compared with 1 as the full value: 0.5 still counts as to restore, 1 does not.
// Requires inMenu() and an index below menuPlanetCount().
bool AutoplayView::menuPlanetToRestore(std::size_t index) const {
    return menu_->dummyPlanets()[index]->progressPercent() < 1;
}

bool AutoplayView::menuPlanetUnlocked(std::size_t index) const {
    return menu_->dummyPlanets()[index]->unlocked();
}

// Can be true while selectedMenuPlanet() gives kNone, because this does not ask whether the
// selected planet is in the menu's list.
bool AutoplayView::menuHasSelection() const {
    const MainMenuPlayButton* button = MainMenuPlayButton::Instance;
    return button && button->selectedPlanet();
}

std::size_t AutoplayView::selectedMenuPlanet() const {
    const MainMenuPlayButton* button = MainMenuPlayButton::Instance;
    if (!menu_ || !button) return kNone;
    const auto& planets = menu_->dummyPlanets();
    // Finds the selection by pointer identity and turns its place into an index: the third planet
    // gives 2. A selection that is not in the list ends at end() and becomes kNone.
    const auto selected = std::find(planets.begin(), planets.end(), button->selectedPlanet());
    return selected == planets.end() ? kNone : static_cast<std::size_t>(selected - planets.begin());
}

bool AutoplayView::startButtonShown() const {
    const PlayButton* start = PlayButton::Instance;
    return start && start->gameObject().activeInHierarchy();
}

bool AutoplayView::informationPanelShown() const {
    const ObjectsInformation* panels = ObjectsInformation::Instance;
    if (!panels) return false;
    // A panel counts only when its own visible flag is set and its object is active in the
    // hierarchy; either alone is not enough.
    for (const Positioned* panel : panels->hintPanels())
        if (panel->visible && panel->gameObject().activeInHierarchy()) return true;
    return false;
}

bool AutoplayView::readPlay(Ship& ship, Waves& waves) const {
    const PlayerController* controller = PlayerController::Instance;
    const EnemySpawner* spawner = EnemySpawner::Instance;
    // All checks come before the first write, so a false result never leaves ship or waves half
    // filled.
    if (!(controller && spawner && controller->inGame() && controller->alive())) return false;
    ship.position = controller->transform().position();
    // The laser component may be absent, which reads as no laser shown.
    ship.laserShown = controller->shootLaser() && controller->shootLaser()->gameObject().activeInHierarchy();
    ship.remainingLaserEnergy = controller->remainingLaserEnergy();
    ship.unlimitedEnergy = controller->unlimitedEnergy();
    ship.remainingBullets = controller->remainingBullets();
    ship.lowOnAmmo = controller->isLowOnAmmo();
    waves.scorePercent = spawner->scorePercent();
    waves.activeEnemies = spawner->currentActiveEnemies();
    return true;
}

std::size_t AutoplayView::enemyCount() const {
    const EnemySpawner* spawner = EnemySpawner::Instance;
    return spawner ? spawner->enemiesInScene().size() : 0;
}

// Inside this class the plain name Enemy means the view's small struct, so the game's component
// has to be written game::Enemy. The spawner must exist and the index must be below enemyCount(),
// asked again whenever the list may have changed.
AutoplayView::Enemy AutoplayView::enemy(std::size_t index) const {
    const game::Enemy* enemy = EnemySpawner::Instance->enemiesInScene()[index]->getComponent<game::Enemy>();
    if (!enemy) return {};
    return {enemy->isAlive(), enemy->isAwake()};
}

Vector3 AutoplayView::enemyPosition(std::size_t index) const {
    return EnemySpawner::Instance->enemiesInScene()[index]->transform().position();
}

bool AutoplayView::readPlanet(Planet& planet) const {
    const PlanetController* controller = PlanetController::Instance;
    if (!controller) return false;
    // The tag is passed as a pointer to the controller's string, not a copy, so copy the text if
    // it has to outlive the planet. The controller's address serves as the planet's identity.
    planet = {controller, controller->absoluteProgress(), &controller->planetTag(),
              controller->percentProgress()};
    return true;
}

bool AutoplayView::readLives(Lives& lives) const {
    const PlayerHearts* hearts = PlayerHearts::Instance;
    if (!hearts) return false;
    lives = {hearts, hearts->lives()};
    return true;
}

std::string_view AutoplayView::gameOverAdPlacement() {
    return AdManager::kPlacement;
}

} // namespace ob::game
