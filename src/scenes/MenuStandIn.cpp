/*
 * Builds a minimal screen between rounds: a title and one play button that leads to the next
 * planet. The planet is chosen once, while the scene is built, and the hint and the click listener
 * both use that choice. A click saves the planet's name and then loads the game scene.
 */
#include "scenes/MenuStandIn.h"

#include "art/SpriteArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Text.h"
#include "game/planet/SavedKeys.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/SceneNames.h"
#include "scenes/UiKit.h"

#include <string>

namespace ob::scenes {

namespace {
// The first planet of the list still to restore; the last one when every planet blooms.
const PlanetDefinition& nextPlanet() {
    // Shares below 1 count as unfinished: with 1, 0.7 and 0 the second planet is returned.
    for (const PlanetDefinition& planet : planets())
        if (game::loadPlanetPercent(planet.name) < 1) return planet;
    // The list must not be empty, as back() needs an element.
    return planets().back();
}
} // namespace

void buildMenuStandIn(Scene& scene) {
    GameObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>().clearColor = Color(0.02f, 0.05f, 0.08f, 1);

    GameObject& root = canvas(scene, "Canvas");
    label(scene, root, "Title", "The planet blooms again!", anchor::center, {900, 80}, {0, 120}, 56,
          Color(0.5f, 1, 0.6f, 1));
    Button& play = button(scene, root, "Play", art::SpriteArt::sprite(art::SpriteKind::Play).get(), anchor::center,
                          {170, 170}, {0, -40}, Color(0.35f, 0.95f, 0.85f, 1));
    const PlanetDefinition& next = nextPlanet();
    label(scene, play.gameObject(), "Hint", "Next: " + std::string(next.title), anchor::bottom, {500, 40}, {0, -34},
          28);
    // The listener keeps its own copy of the name value, because the local reference ends with
    // this function.
    play.addClickListener([name = next.name] {
        // Saved before the load, so the choice is already stored when the game scene starts.
        game::save(game::keys::planetToLoad, name);
        SceneManager::loadScene(kGameScene);
    });
    play.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter},
                                               std::initializer_list<GamepadButton>{GamepadButton::Start});
}

} // namespace ob::scenes
