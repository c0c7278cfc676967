// The planet of the "Game" scene: its restoration progress, saved at every kill; the nearest
// dormant nature object grows back; the saved growth is replayed at start; completion ends the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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

    // Grown objects below this height are out of the ship's view, and are switched off while the
    // whole planet is not on show.
    static constexpr float kOccludeBelowHeight = 50;

    struct Tuning {
        float speed = 2; // degrees per second at most about each axis; each rate is drawn at creation
    };
    Tuning tuning;

    // Whether the camera has turned to the first plant that ever grew back ("firstTime" saved).
    enum class FirstGrowth { NotYet, Before, ThisScene };

    // The planet's template name, which its saved keys are formed from.
    const std::string& planetTag() const { return planetTag_; }
    // Points of progress: every kill one, the saved ones included; replay still to come of them.
    std::int32_t absoluteProgress() const { return absoluteProgress_; }
    std::int32_t savedAbsoluteProgress() const { return savedAbsoluteProgress_; }
    // Progress as a fraction of the planet's nature objects (1 restored; above 1 past its end).
    float percentProgress() const { return percentProgress_; }
    float natureObjectsLength() const { return natureObjectsLength_; }
    // The nature objects still dormant, and those grown back, in the order they grew.
    const std::vector<GameObject*>& natureObjects() const { return natureObjects_; }
    const std::vector<GameObject*>& activeNatureObjects() const { return activeNatureObjects_; }
    FirstGrowth firstTime() const { return firstTime_; }
    // Whether the whole planet is on show (the settings are open): it stops turning.
    bool viewingPlanet() const { return viewingPlanet_; }
    // The turning rates drawn at creation, degrees per second about x, y and z.
    Vector3 turningRates() const { return {xFinalSpeed_, yFinalSpeed_, zFinalSpeed_}; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void addToProgress(int amount) override;
    float progressFraction() const override { return percentProgress_; }
    Vector3 planetPosition() const override;
    void growNearestToPlayer();
    void planetViewChange(bool state);
    void updatePlanetPercent();
    void updateScore();
    void checkLaserUnlock();
    void growSavedProgress();

private:
    Routine growSavedProgressSlowly();
    Routine occludeNature();
    void completeLevel();

    PlanetKeys keys_;
    std::string planetTag_;
    std::vector<GameObject*> natureObjects_;
    std::vector<GameObject*> activeNatureObjects_;
    float xFinalSpeed_ = 0;
    float yFinalSpeed_ = 0;
    float zFinalSpeed_ = 0;
    Transform* player_ = nullptr;
    FirstGrowth firstTime_ = FirstGrowth::NotYet;
    std::int32_t absoluteProgress_ = 0;
    std::int32_t savedAbsoluteProgress_ = 0;
    float percentProgress_ = 0;
    float natureObjectsLength_ = 0;
    Score* score_ = nullptr;
    PlayerController* playerController_ = nullptr;
    bool viewingPlanet_ = false;
};

} // namespace ob::game
