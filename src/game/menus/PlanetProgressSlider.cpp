/*
 * Fills a slider with the selected planet's progress, first from the opening planet at start and
 * then on each changePlanet.
 */
#include "game/menus/PlanetProgressSlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/menus/DummyPlanet.h"

namespace ob::game {

void PlanetProgressSlider::onCreate() {
    registerInstance(this);
    slider_ = gameObject().getComponentInChildren<Slider>();
    selectedPlanet_ = wiring.openingPlanet;
}

void PlanetProgressSlider::onStart() {
    if (slider_ && selectedPlanet_) slider_->setValue(selectedPlanet_->progressPercent());
}

void PlanetProgressSlider::changePlanet(DummyPlanet* planet) {
    // A null planet clears the selection but leaves the bar at its last value.
    selectedPlanet_ = planet;
    if (slider_ && selectedPlanet_) slider_->setValue(selectedPlanet_->progressPercent());
}

} // namespace ob::game
