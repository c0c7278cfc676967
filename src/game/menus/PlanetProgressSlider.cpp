#include "game/menus/PlanetProgressSlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/menus/DummyPlanet.h"

namespace ob::game {

void PlanetProgressSlider::onCreate() {
    registerInstance(this);
    slider = gameObject().getComponentInChildren<Slider>();
}

void PlanetProgressSlider::onStart() {
    if (slider && selectedPlanet) slider->setValue(selectedPlanet->progressPercent);
}

void PlanetProgressSlider::ChangePlanet(DummyPlanet* _newPlanet) {
    selectedPlanet = _newPlanet;
    if (slider && selectedPlanet) slider->setValue(selectedPlanet->progressPercent);
}

} // namespace ob::game
