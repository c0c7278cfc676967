/*
 * Turns presses, touches and neighbour steps into one selected menu planet. Presses and touches
 * find it by a raycast, steps by its place in the x-sorted list, and both end in select. That
 * marks the planet, tells the progress slider, stores the position onFrame glides towards and
 * hides distant planets. The list and the camera's offset are taken once, at creation.
 */
#include "game/menus/PlanetSelectionCamera.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/PlanetProgressSlider.h"

#include <algorithm>

namespace ob::game {

namespace {
// Share of the way to its place covered per second of game time.
constexpr float kGlide = 5;
} // namespace

void PlanetSelectionCamera::onCreate() {
    audioSource_ = gameObject().getComponent<AudioSource>();
    camera_ = gameObject().getComponent<Camera>();
    // selectedPlanetPosition_ starts at the origin, so until a planet is selected the glide's
    // target is this same starting place.
    offset_ = transform().position();
    dummyPlanets_.clear();
    scene().findComponents<DummyPlanet>(dummyPlanets_);
    sortDummyPlanets();
}

void PlanetSelectionCamera::onStart() {
    // The slider registers itself in its own onCreate, so Instance is read here and not in this
    // class's onCreate, where it might still be unset.
    planetProgressSlider_ = PlanetProgressSlider::Instance;
}

void PlanetSelectionCamera::sortDummyPlanets() {
    std::stable_sort(dummyPlanets_.begin(), dummyPlanets_.end(),
                     [](const DummyPlanet* a, const DummyPlanet* b) {
                         return a->transform().position().x < b->transform().position().x;
                     });
}

void PlanetSelectionCamera::onFrame() {
    if (Input::mouseButtonDown(0)) selectByRaycast(Input::mousePosition());
    // Covers a share of the distance left, so the camera slows as it nears: a frame of 0.02 s
    // moves it 0.02 * 5 = 10 % of the way.
    transform().setPosition(
        math::lerp(transform().position(), offset_ + selectedPlanetPosition_, Time::deltaTime() * kGlide));
}

void PlanetSelectionCamera::onGui() {
    if (Input::touchCount() > 0) selectByRaycast(Input::touch(0).position);
}

void PlanetSelectionCamera::selectByRaycast(const Vector2& originPoint) {
    if (!camera_) return;
    // A press on the interface in front of a planet belongs to the interface (the play button
    // over a planet must not also select the planet behind it).
    if (const UiSystem* ui = UiSystem::instance(); ui && ui->isOverInterface(originPoint)) return;
    RaycastHit hit;
    if (!Physics::raycast(camera_->screenPointToRay(originPoint), kRayLength, hit) || !hit.gameObject) return;
    // Only a menu planet changes the selection; any other collider is ignored like empty space.
    DummyPlanet* planet = hit.gameObject->getComponent<DummyPlanet>();
    if (!planet) return;
    select(*planet, hit.gameObject->transform().position());
}

void PlanetSelectionCamera::selectNeighbour(int step) {
    const auto current = std::find_if(dummyPlanets_.begin(), dummyPlanets_.end(),
                                      [](const DummyPlanet* planet) { return planet->selected(); });
    if (current == dummyPlanets_.end()) return;
    const auto index = (current - dummyPlanets_.begin()) + step;
    // Stops at both ends instead of wrapping round: a step of -1 from index 0 changes nothing.
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(dummyPlanets_.size())) return;
    DummyPlanet& next = *dummyPlanets_[static_cast<std::size_t>(index)];
    select(next, next.transform().position());
}

void PlanetSelectionCamera::select(DummyPlanet& planet, const Vector3& position) {
    for (DummyPlanet* each : dummyPlanets_)
        each->unselect();
    planet.select();
    if (planetProgressSlider_) planetProgressSlider_->changePlanet(&planet);
    // Must be set before occludePlanets, which measures distances from it.
    selectedPlanetPosition_ = position;
    // A selection made while the sound still plays does not restart it, which matters when a held
    // touch selects repeatedly.
    if (audioSource_ && !audioSource_->isPlaying()) audioSource_->play();
    occludePlanets();
}

void PlanetSelectionCamera::occludePlanets() {
    for (DummyPlanet* planet : dummyPlanets_)
        occludeToCamera(planet->transform(), kShownWithin);
}

void PlanetSelectionCamera::occludeToCamera(Transform& planet, float threshold) {
    // Also switches planets back on: the selected one is at distance 0, so stepping to a hidden
    // neighbour shows it. At exactly the threshold a planet is hidden.
    planet.gameObject().setActive(math::distance(planet.position(), selectedPlanetPosition_) < threshold);
}

} // namespace ob::game
