// The game camera: follows the ship from its home, glides to an overview while a pause view is
// on, and once turns to watch the first plant that grows back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

namespace ob {
class Camera;
class GameObject;
class Template;
class Transform;
} // namespace ob

namespace ob::game {

class PlanetProgress;

class AnimateCamera : public Component, public SingleInstance<AnimateCamera> {
public:
    float speed = 2;
    Transform* player = nullptr;
    Camera* mainCamera = nullptr;
    PlanetProgress* planetController = nullptr;
    bool lookAtFirstPlant = false;
    Transform* firstPlant = nullptr;
    float lookTime = 4;
    const Template* growNatureTutorial = nullptr;
    bool pauseMenu = false;
    Vector3 originalPos{0, 0, 0};
    Transform* pausePosition = nullptr;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void TogglePauseMenu() { pauseMenu = !pauseMenu; }
    void FirstEnemyKilled(Transform* lookAt);

private:
    void turnTowards(const Vector3& target);

    // The hint of the first growth, made at creation while that growth may still come (once per
    // install), so that the kill that brings it builds nothing in the middle of play. Held in a
    // handle: a hint removes itself once it has shrunk away.
    Handle<GameObject> preparedHint_;
};

} // namespace ob::game
