// The progress bar of the planet-selection menu: it shows the selected planet's completion.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace ob {
class Slider;
}

namespace ob::game {

class DummyPlanet;

class PlanetProgressSlider : public Component, public SingleInstance<PlanetProgressSlider> {
public:
    DummyPlanet* selectedPlanet = nullptr;
    Slider* slider = nullptr;

    void onCreate() override;
    void onStart() override;

    void ChangePlanet(DummyPlanet* _newPlanet);
};

} // namespace ob::game
