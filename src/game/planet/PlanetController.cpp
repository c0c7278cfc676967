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
#include "game/planet/SavedKeys.h"
#include "game/planet/Score.h"
#include "game/player/AnimateCamera.h"
#include "game/player/PlayerController.h"

#include <algorithm>
#include <string_view>

namespace ob::game {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr float kReplayStepSeconds = 0.05f;
constexpr float kOcclusionPassSeconds = 5;
constexpr float kFarAway = 9999;

std::string withoutCloneSuffix(std::string name) {
    for (auto at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix))
        name.erase(at, kCloneSuffix.size());
    return name;
}

void startGrowing(GameObject& object) {
    object.setActive(true);
    if (Nature* nature = object.getComponent<Nature>()) nature->growing = true;
}
} // namespace

void PlanetController::onCreate() {
    registerInstance(this);
    planetTag = withoutCloneSuffix(gameObject().name());
    keys_ = PlanetKeys(planetTag);
    reserveKeysOfPlay(keys_);
    absoluteProgress = savedAbsoluteProgress = loadPlanetProgress(keys_);
    xFinalSpeed = Random::range(-speed, speed);
    yFinalSpeed = Random::range(-speed, speed);
    zFinalSpeed = Random::range(-speed, speed);
}

void PlanetController::onStart() {
    playerController = PlayerController::Instance;
    FirstTime = load(keys::firstTime);
    if (GameObject* ship = scene().findWithTag("Player")) player = &ship->transform();

    NatureObjects.clear();
    scene().findAllWithTag("Nature", NatureObjects);
    natureObjectsLength = static_cast<float>(NatureObjects.size());
    for (GameObject* object : NatureObjects) object->setActive(false);
    // Play never saves more than one point past the last growth. A count beyond that (or below
    // zero) comes from an edited or foreign file, and would overflow at the next point, hold the
    // waves at their slowest or drive the bar below empty.
    const int reachable = static_cast<int>(NatureObjects.size()) + 1;
    absoluteProgress = std::clamp(absoluteProgress, 0, reachable);
    savedAbsoluteProgress = std::clamp(savedAbsoluteProgress, 0, reachable);
    ActiveNatureObjects.reserve(NatureObjects.size());

    score = Score::Instance;
    GrowSavedProgress();
    UpdatePlanetPercent();
    UpdateScore();
}

void PlanetController::onFrame() {
    if (ViewPlanet) return;
    const float dt = Time::deltaTime();
    transform().rotate(xFinalSpeed * dt, yFinalSpeed * dt, zFinalSpeed * dt);
}

void PlanetController::UpdatePlanetPercent() {
    if (absoluteProgress == 0) return;
    // A planet with nothing to grow is complete; points over nothing would be an endless fraction.
    percentProgress = natureObjectsLength > 0 ? static_cast<float>(absoluteProgress) / natureObjectsLength : 1.f;
}

void PlanetController::UpdateScore() {
    if (score && score->slider) score->slider->setValue(percentProgress);
}

void PlanetController::CheckLaserUnlock() {
    const float percent = percentProgress * 100.f; // single precision on purpose: 1/20 gives exactly 5
    if (!(percent > 5)) return;
    save(keys::unlockLaser, 1);
    if (playerController) playerController->UpdateLaserShowStatus();
}

void PlanetController::AddToProgress(int amount) {
    absoluteProgress += amount;
    UpdatePlanetPercent();
    CheckLaserUnlock();
    savePlanetProgress(keys_, absoluteProgress);
    savePlanetPercent(keys_, percentProgress);
    UpdateScore();
    GrowNearestToPlayer();
}

void PlanetController::GrowNearestToPlayer() {
    if (NatureObjects.empty()) {
        completeLevel();
        return;
    }
    GameObject* candidate = nullptr;
    float best = kFarAway;
    const Vector3 ship = player ? player->position() : Vector3{0, 0, 0};
    for (GameObject* object : NatureObjects) {
        const float distance = math::distance(ship, object->transform().position());
        if (distance < best) {
            best = distance;
            candidate = object;
        }
    }
    if (!candidate) return;
    startGrowing(*candidate);
    NatureObjects.erase(std::find(NatureObjects.begin(), NatureObjects.end(), candidate));
    ActiveNatureObjects.push_back(candidate);
    if (FirstTime == 0) {
        if (AnimateCamera::Instance) AnimateCamera::Instance->FirstEnemyKilled(&candidate->transform());
        FirstTime = 2;
        save(keys::firstTime, 1);
    }
}

void PlanetController::completeLevel() {
    if (EnemySpawner* spawner = EnemySpawner::Instance) {
        spawner->CleanSceneEnemies();
        spawner->stopWaves();
    }
    if (const Template* levelComplete = Resources::loadTemplate("LevelComplete"))
        scene().instantiate(*levelComplete, Vector3{0, 0, 0}, math::identity());
    if (MusicController* music = MusicController::Instance; music && music->musicVolumeSlider)
        music->musicVolumeSlider->setValue(0);
    savePlanetPercent(keys_, 1);
}

void PlanetController::GrowSavedProgress() {
    if (savedAbsoluteProgress == 0) return;
    startRoutine("GrowSavedProgressSlowly", GrowSavedProgressSlowly());
    startRoutine("OccludeNature", OccludeNature());
}

Routine PlanetController::GrowSavedProgressSlowly() {
    co_await WaitSeconds{kReplayStepSeconds};
    if (savedAbsoluteProgress < 1 || NatureObjects.empty()) {
        stopRoutines("GrowSavedProgressSlowly");
        co_return;
    }
    GameObject* object = NatureObjects.front();
    startGrowing(*object);
    ActiveNatureObjects.push_back(object);
    NatureObjects.erase(NatureObjects.begin());
    savedAbsoluteProgress -= 1;
    startRoutine("GrowSavedProgressSlowly", GrowSavedProgressSlowly());
}

Routine PlanetController::OccludeNature() {
    co_await WaitSeconds{kOcclusionPassSeconds};
    if (!ViewPlanet)
        for (GameObject* object : ActiveNatureObjects)
            object->setActive(!(object->transform().position().y < kOccludeBelowHeight));
    startRoutine("OccludeNature", OccludeNature());
}

void PlanetController::PlanetViewChange(bool state) {
    ViewPlanet = state;
    if (state)
        for (GameObject* object : ActiveNatureObjects) object->setActive(true);
}

} // namespace ob::game
