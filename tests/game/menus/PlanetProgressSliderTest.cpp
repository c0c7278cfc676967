// The menu's progress bar: it shows the saved fraction of the planet selected first, then of each
// planet chosen.
#include "game/menus/PlanetProgressSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/menus/DummyPlanet.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Runs the progress bar against two planets whose stored fractions, 1 and 0.35, are written before
// the scene loads. The opening planet's value must show after one frame, and the value of the
// planet given to changePlanet() at once, with no frame between.
TEST(PlanetProgressSliderTest, ShowsTheSavedFractionOfTheSelectedPlanet) {
    test::GameWorld world;
    world.preferences().setFloat("planetgreenpercent", 1);
    world.preferences().setFloat("planeticepercent", 0.35f);
    DummyPlanet* green = nullptr;
    DummyPlanet* ice = nullptr;
    PlanetProgressSlider* bar = nullptr;
    world.load([&](Scene& s) {
        auto menuPlanet = [&s](const char* name) {
            DummyPlanet& planet = s.createObject(name).addComponent<DummyPlanet>();
            // The tag followed by "percent" is the key set above: "planetice" reads
            // "planeticepercent".
            planet.tuning.planetProgressTag = name;
            return &planet;
        };
        green = menuPlanet("planetgreen");
        ice = menuPlanet("planetice");
        GameObject& holder = s.createObject("PlanetProgress");
        // The Slider sits on a child here, so the bar has to find it below its own object.
        s.createObject("Bar", &holder.transform()).addComponent<Slider>();
        bar = &holder.addComponent<PlanetProgressSlider>();
        bar->wiring.openingPlanet = green;
    });
    world.frames(1);
    ASSERT_NE(bar->slider(), nullptr);
    EXPECT_EQ(bar->slider()->value(), 1);
    bar->changePlanet(ice);
    EXPECT_EQ(bar->selectedPlanet(), ice);
    EXPECT_FLOAT_EQ(bar->slider()->value(), 0.35f);
}

} // namespace
} // namespace ob::game
