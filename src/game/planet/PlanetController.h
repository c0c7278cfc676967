// The planet of the "Game" scene: its restoration progress, saved at every kill; the nearest
// dormant nature object grows back; the saved growth is replayed at start; completion ends the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/enemies/PlanetProgress.h"
#include "game/saved/SavedKeys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ob {
class GameObject;
class Transform;
} // namespace ob

namespace ob::game {

class PlayerController;
class Score;

class PlanetController : public Component, public SingleInstance<PlanetController>, public PlanetProgress {
public:
    using SingleInstance<PlanetController>::Instance;

    static constexpr float kOccludeBelowHeight = 50;

    std::string planetTag;
    std::vector<GameObject*> NatureObjects;
    std::vector<GameObject*> ActiveNatureObjects;
    float speed = 2;
    float xFinalSpeed = 0;
    float yFinalSpeed = 0;
    float zFinalSpeed = 0;
    Transform* player = nullptr;
    std::int32_t FirstTime = 0;
    std::int32_t absoluteProgress = 0;
    std::int32_t savedAbsoluteProgress = 0;
    float percentProgress = 0;
    float natureObjectsLength = 0;
    Score* score = nullptr;
    PlayerController* playerController = nullptr;
    bool ViewPlanet = false;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void AddToProgress(int amount) override;
    float progressFraction() const override { return percentProgress; }
    Vector3 planetPosition() const override;
    void GrowNearestToPlayer();
    void PlanetViewChange(bool state);
    void UpdatePlanetPercent();
    void UpdateScore();
    void CheckLaserUnlock();
    void GrowSavedProgress();

private:
    Routine GrowSavedProgressSlowly();
    Routine OccludeNature();
    void completeLevel();

    PlanetKeys keys_;
};

} // namespace ob::game
