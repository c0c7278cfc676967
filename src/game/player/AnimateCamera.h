// The game camera: follows the ship from its home, glides to an overview while a pause view is
// on, and once turns to watch the first plant that grows back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

namespace ob {
class GameObject;
class Template;
class Transform;
} // namespace ob

namespace ob::game {

class PlanetProgress;

class AnimateCamera : public Component, public SingleInstance<AnimateCamera> {
public:
    struct Tuning {
        float speed = 2; // per second: each frame turns this times its length of the way to the target, 1..20
    };
    struct Wiring {
        const Template* growNatureTutorial = nullptr; // the hint shown at the first plant; none shows none
        Transform* pausePosition = nullptr; // where the camera glides while a pause view is on
    };
    Tuning tuning;
    Wiring wiring;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void togglePauseMenu() { pauseMenu_ = !pauseMenu_; }
    void firstEnemyKilled(Transform* lookAt);

    bool pauseMenu() const { return pauseMenu_; }
    // The look at the first plant that grows back, and the plant it turns to.
    bool lookAtFirstPlant() const { return lookAtFirstPlant_; }
    Transform* firstPlant() const { return firstPlant_; }

private:
    void turnTowards(const Vector3& target);

    Transform* player_ = nullptr;
    PlanetProgress* planetController_ = nullptr;
    Vector3 originalPosition_{0, 0, 0}; // the camera's home, where it follows the ship from
    bool pauseMenu_ = false;
    bool lookAtFirstPlant_ = false;
    Transform* firstPlant_ = nullptr;
    float lookTime_ = 4; // real seconds of the look at the first plant left
    // The hint of the first growth, made at creation while that growth may still come (once per
    // install), so that the kill that brings it builds nothing in the middle of play. Held in a
    // handle: a hint removes itself once it has shrunk away.
    Handle<GameObject> preparedHint_;
};

} // namespace ob::game
