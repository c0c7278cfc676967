#include "game/player/AnimateCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/enemies/PlanetProgress.h"
#include "game/saved/SavedKeys.h"

#include <utility>

namespace ob::game {

namespace {
constexpr float kGlideFactor = 2;
}

void AnimateCamera::onCreate() {
    registerInstance(this);
    originalPos = transform().position();
    if (growNatureTutorial && load(keys::firstTime) == 0) {
        GameObject& hint = scene().instantiate(*growNatureTutorial);
        hint.setActive(false);
        preparedHint_ = &hint;
    }
}

void AnimateCamera::onStart() {
    if (GameObject* ship = scene().findWithTag("Player")) player = &ship->transform();
    mainCamera = Camera::main();
    planetController = PlanetProgress::Instance;
}

void AnimateCamera::turnTowards(const Vector3& target) {
    const Vector3 direction = target - transform().position();
    if (glm::dot(direction, direction) < 1e-10f) return;
    transform().setRotation(
        math::slerp(transform().rotation(), math::lookRotation(direction, math::kUp), speed * Time::deltaTime()));
}

void AnimateCamera::onFrame() {
    if (lookAtFirstPlant) {
        // The look lasts real seconds, so slow motion shortens the turn but not the look.
        if (firstPlant) turnTowards(firstPlant->position());
        lookTime -= Time::unscaledDeltaTime();
        if (lookTime < 0) lookAtFirstPlant = false;
        return;
    }
    const float glide = kGlideFactor * Time::deltaTime();
    if (pauseMenu) {
        if (pausePosition) transform().setPosition(math::lerp(transform().position(), pausePosition->position(), glide));
        if (planetController) turnTowards(planetController->planetPosition());
        return;
    }
    transform().setPosition(math::lerp(transform().position(), originalPos, glide));
    if (player) turnTowards(player->position());
}

void AnimateCamera::FirstEnemyKilled(Transform* lookAt) {
    lookAtFirstPlant = true;
    firstPlant = lookAt;
    if (!growNatureTutorial || !lookAt) return;
    if (GameObject* hint = std::exchange(preparedHint_, {}).get()) {
        hint->transform().setPosition(lookAt->position());
        hint->transform().setRotation(math::identity());
        hint->setActive(true);
        return;
    }
    scene().instantiate(*growNatureTutorial, lookAt->position(), math::identity());
}

} // namespace ob::game
