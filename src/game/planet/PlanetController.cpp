/*
 * Turns restoration points into grown nature objects, saved progress and the score bar. Creation
 * reads the saved count under keys formed from the object's name; start collects the dormant
 * objects, bounds the count by their number and begins the replay. Later points enter through
 * addToProgress, which saves them and grows the dormant object nearest the ship, or ends the level
 * when none is left. Replay and new points both move objects from the dormant list to the active
 * one.
 */
#include "game/planet/PlanetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/audio/MusicController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/planet/Nature.h"
#include "game/planet/Score.h"
#include "game/player/AnimateCamera.h"
#include "game/player/PlayerController.h"
#include "game/saved/SavedKeys.h"

#include <algorithm>
#include <string_view>

namespace ob::game {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr float kReplayStepSeconds = 0.05f;
constexpr float kOcclusionPassSeconds = 5;
constexpr float kFarAway = 9999;

// Removes every occurrence, so "Planet(Clone)(Clone)" and "Planet" lead to the same saved keys.
std::string withoutCloneSuffix(std::string name) {
    for (auto at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix))
        name.erase(at, kCloneSuffix.size());
    return name;
}

void startGrowing(GameObject& object) {
    object.setActive(true);
    if (Nature* nature = object.getComponent<Nature>()) nature->startGrowing();
}
} // namespace

void PlanetController::onCreate() {
    SingleInstance<PlanetController>::registerInstance(this);
    PlanetProgress::registerInstance(this);
    planetTag_ = withoutCloneSuffix(gameObject().name());
    keys_ = PlanetKeys(planetTag_);
    reserveKeysOfPlay(keys_);
    absoluteProgress_ = savedAbsoluteProgress_ = loadPlanetProgress(keys_);
    xFinalSpeed_ = Random::range(-tuning.speed, tuning.speed);
    yFinalSpeed_ = Random::range(-tuning.speed, tuning.speed);
    zFinalSpeed_ = Random::range(-tuning.speed, tuning.speed);
}

void PlanetController::onStart() {
    playerController_ = PlayerController::Instance;
    firstTime_ = load(keys::firstTime) == 0 ? FirstGrowth::NotYet : FirstGrowth::Before;
    if (GameObject* ship = scene().findWithTag("Player")) player_ = &ship->transform();

    natureObjects_.clear();
    scene().findAllWithTag("Nature", natureObjects_);
    // Taken before anything grows: the dormant list shrinks later, while the percentage needs the
    // full number to divide by.
    natureObjectsLength_ = static_cast<float>(natureObjects_.size());
    for (GameObject* object : natureObjects_)
        object->setActive(false);
    // Play never saves more than one point past the last growth. A count beyond that (or below
    // zero) comes from an edited or foreign file, and would overflow at the next point, hold the
    // waves at their slowest or drive the bar below empty.
    const int reachable = static_cast<int>(natureObjects_.size()) + 1;
    absoluteProgress_ = std::clamp(absoluteProgress_, 0, reachable);
    savedAbsoluteProgress_ = std::clamp(savedAbsoluteProgress_, 0, reachable);
    activeNatureObjects_.reserve(natureObjects_.size());

    score_ = Score::Instance;
    growSavedProgress();
    updatePlanetPercent();
    updateScore();
}

void PlanetController::onFrame() {
    if (viewingPlanet_) return;
    const float dt = Time::deltaTime();
    transform().rotate(xFinalSpeed_ * dt, yFinalSpeed_ * dt, zFinalSpeed_ * dt);
}

void PlanetController::updatePlanetPercent() {
    // Without points the fraction keeps its initial 0, even on a planet that has nothing to grow.
    if (absoluteProgress_ == 0) return;
    // A planet with nothing to grow is complete; points over nothing would be an endless fraction.
    percentProgress_ =
        natureObjectsLength_ > 0 ? static_cast<float>(absoluteProgress_) / natureObjectsLength_ : 1.f;
}

void PlanetController::updateScore() {
    if (score_ && score_->slider()) score_->slider()->setValue(percentProgress_);
}

void PlanetController::checkLaserUnlock() {
    const float percent = percentProgress_ * 100.f; // single precision on purpose: 1/20 gives exactly 5
    // The bound itself does not unlock: with 20 objects the first point gives 5 and changes
    // nothing, the second gives 10 and saves the unlock.
    if (!(percent > 5)) return;
    save(keys::unlockLaser, 1);
    if (playerController_) playerController_->updateLaserShowStatus();
}

Vector3 PlanetController::planetPosition() const {
    return transform().position();
}

// The fraction is renewed first because the laser check, the save and the bar all read it. Growth
// comes last, since completing the level overwrites the saved fraction: with 10 objects the
// eleventh point saves 1.1, then 1.
void PlanetController::addToProgress(int amount) {
    absoluteProgress_ += amount;
    updatePlanetPercent();
    checkLaserUnlock();
    savePlanetProgress(keys_, absoluteProgress_);
    savePlanetPercent(keys_, percentProgress_);
    updateScore();
    growNearestToPlayer();
}

void PlanetController::growNearestToPlayer() {
    // The last growth does not end the level; the next point does, when it finds nothing dormant.
    if (natureObjects_.empty()) {
        completeLevel();
        return;
    }
    GameObject* candidate = nullptr;
    float best = kFarAway;
    // Without a ship, distances are measured from the world's origin.
    const Vector3 ship = player_ ? player_->position() : Vector3{0, 0, 0};
    for (GameObject* object : natureObjects_) {
        const float distance = math::distance(ship, object->transform().position());
        if (distance < best) {
            best = distance;
            candidate = object;
        }
    }
    // Objects at kFarAway or beyond are never picked, so the list can hold some and still give no
    // candidate.
    if (!candidate) return;
    startGrowing(*candidate);
    natureObjects_.erase(std::find(natureObjects_.begin(), natureObjects_.end(), candidate));
    activeNatureObjects_.push_back(candidate);
    // The saved flag makes later scenes start at Before, so the camera is asked to turn only for
    // the first growth.
    if (firstTime_ == FirstGrowth::NotYet) {
        if (AnimateCamera::Instance) AnimateCamera::Instance->firstEnemyKilled(&candidate->transform());
        firstTime_ = FirstGrowth::ThisScene;
        save(keys::firstTime, 1);
    }
}

void PlanetController::completeLevel() {
    if (EnemySpawner* spawner = EnemySpawner::Instance) {
        spawner->cleanSceneEnemies();
        spawner->stopWaves();
    }
    if (const Template* levelComplete = Resources::loadTemplate("LevelComplete"))
        scene().instantiate(*levelComplete, Vector3{0, 0, 0}, math::identity());
    if (MusicController* music = MusicController::Instance; music && music->wiring.musicVolumeSlider)
        music->wiring.musicVolumeSlider->setValue(0);
    savePlanetPercent(keys_, 1);
}

void PlanetController::growSavedProgress() {
    if (savedAbsoluteProgress_ == 0) return;
    startRoutine("GrowSavedProgressSlowly", growSavedProgressSlowly());
    startRoutine("OccludeNature", occludeNature());
}

// Each pass waits, grows one object and starts the next pass, so 20 saved points take at least a
// second. The total already includes these points, so only the replay's own countdown changes
// here.
Routine PlanetController::growSavedProgressSlowly() {
    co_await WaitSeconds{kReplayStepSeconds};
    // The saved count may be one more than the objects, and a kill during the replay also takes
    // from the list, so it can run out before the countdown does.
    if (savedAbsoluteProgress_ < 1 || natureObjects_.empty()) {
        stopRoutines("GrowSavedProgressSlowly");
        co_return;
    }
    // Replay follows the order in which the objects were found, not their distance from the ship.
    GameObject* object = natureObjects_.front();
    startGrowing(*object);
    activeNatureObjects_.push_back(object);
    natureObjects_.erase(natureObjects_.begin());
    savedAbsoluteProgress_ -= 1;
    startRoutine("GrowSavedProgressSlowly", growSavedProgressSlowly());
}

// Heights change as the planet turns, so each pass decides again for every grown object and
// switches back on those that have risen to the limit or above.
Routine PlanetController::occludeNature() {
    co_await WaitSeconds{kOcclusionPassSeconds};
    if (!viewingPlanet_)
        for (GameObject* object : activeNatureObjects_)
            object->setActive(!(object->transform().position().y < kOccludeBelowHeight));
    startRoutine("OccludeNature", occludeNature());
}

void PlanetController::planetViewChange(bool state) {
    viewingPlanet_ = state;
    // Opening the view shows every grown object at once, and the passes leave them alone while it
    // lasts. Closing it hides nothing directly; the next pass does that.
    if (state)
        for (GameObject* object : activeNatureObjects_)
            object->setActive(true);
}

} // namespace ob::game
