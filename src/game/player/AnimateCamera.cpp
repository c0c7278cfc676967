/*
 * Moves the camera each frame by one of three modes, in order of rank: the timed look at the first
 * plant, the pause overview, and following the ship from home. The look turns the camera without
 * moving it. Glides and turns cover a share of what is left, so they start fast and settle.
 */
#include "game/player/AnimateCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/enemies/PlanetProgress.h"
#include "game/saved/SavedKeys.h"

#include <utility>

namespace ob::game {

namespace {
constexpr float kGlideFactor = 2;
}

void AnimateCamera::onCreate() {
    registerInstance(this);
    originalPosition_ = transform().position();
    if (wiring.growNatureTutorial && load(keys::firstTime) == 0) {
        GameObject& hint = scene().instantiate(*wiring.growNatureTutorial);
        hint.setActive(false);
        preparedHint_ = &hint;
    }
}

void AnimateCamera::onStart() {
    if (GameObject* ship = scene().findWithTag("Player")) player_ = &ship->transform();
    planetController_ = PlanetProgress::Instance;
}

void AnimateCamera::turnTowards(const Vector3& target) {
    const Vector3 direction = target - transform().position();
    if (glm::dot(direction, direction) < 1e-10f) return;
    transform().setRotation(math::slerp(transform().rotation(), math::lookRotation(direction, math::kUp),
                                        tuning.speed * Time::deltaTime()));
}

void AnimateCamera::onFrame() {
    if (lookAtFirstPlant_) {
        // The look lasts real seconds, so slow motion shortens the turn but not the look.
        if (firstPlant_) turnTowards(firstPlant_->position());
        lookTime_ -= Time::unscaledDeltaTime();
        if (lookTime_ < 0) lookAtFirstPlant_ = false;
        return;
    }
    const float glide = kGlideFactor * Time::deltaTime();
    if (pauseMenu_) {
        if (wiring.pausePosition)
            transform().setPosition(
                math::lerp(transform().position(), wiring.pausePosition->position(), glide));
        if (planetController_) turnTowards(planetController_->planetPosition());
        return;
    }
    transform().setPosition(math::lerp(transform().position(), originalPosition_, glide));
    if (player_) turnTowards(player_->position());
}

// The exchange empties the handle, so the prepared hint is used once. If it is gone or was never
// made, a new one is built on the spot. A null plant still starts the look, but shows no hint.
void AnimateCamera::firstEnemyKilled(Transform* lookAt) {
    lookAtFirstPlant_ = true;
    firstPlant_ = lookAt;
    if (!wiring.growNatureTutorial || !lookAt) return;
    if (GameObject* hint = std::exchange(preparedHint_, {}).get()) {
        hint->transform().setPosition(lookAt->position());
        hint->transform().setRotation(math::identity());
        hint->setActive(true);
        return;
    }
    scene().instantiate(*wiring.growNatureTutorial, lookAt->position(), math::identity());
}

} // namespace ob::game
