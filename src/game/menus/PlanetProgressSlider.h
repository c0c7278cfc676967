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
    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        DummyPlanet* openingPlanet = nullptr; // the planet selected when the menu opens
    };
    Wiring wiring;

    DummyPlanet* selectedPlanet() const { return selectedPlanet_; }
    // The bar: the first Slider at or below its object, found at creation.
    Slider* slider() const { return slider_; }

    void onCreate() override;
    void onStart() override;

    void changePlanet(DummyPlanet* planet);

private:
    DummyPlanet* selectedPlanet_ = nullptr;
    Slider* slider_ = nullptr;
};

} // namespace ob::game
