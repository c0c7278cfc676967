/*
 * Builds the splash scene: a sky with a slowly turning planet behind a canvas that holds the
 * title, the headphones advice, the difficulty panel and a loading bar. The code here only creates
 * and places objects; what happens over time is left to the SplashScreen component on the root
 * canvas. Control reaches that component through the buttons' click listeners, which pass it the
 * chosen level, and it reaches the widgets through the pointers in its `wiring`. The component
 * therefore has to exist before the buttons are made, while its wiring is filled in last, once
 * every widget exists.
 */
#include "scenes/SplashScene.h"

#include "art/SkyArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/RotateAxis.h"
#include "game/menus/SplashScreen.h"
#include "game/text/TextId.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/UiKit.h"

#include <initializer_list>

namespace ob::scenes {

using game::Difficulty;
using game::TextId;

namespace {

const Color kAccent{0.35f, 0.95f, 0.85f, 1};
const Color kTitleColor{0.75f, 1, 0.85f, 1};
const Color kTrack{0.02f, 0.04f, 0.09f, 0.8f};

// What differs between the buttons; size, height and font are shared and set in difficultyButton.
// The two lists do not own their elements: the arrays behind them last only as long as the call
// whose braces they are written in, so pass a DifficultyButton straight on and do not store it.
struct DifficultyButton {
    Difficulty level;
    TextId text;
    Color color;
    float x;
    std::initializer_list<Key> keys;
    std::initializer_list<GamepadButton> pad;
};

// Stars, and the first planet low on the horizon, barren, turning slowly about the view.
void backdrop(Scene& scene) {
    GameObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    Camera& view = eye.addComponent<Camera>();
    view.clearColor = Color(0.01f, 0.015f, 0.04f, 1);
    view.farClip = 2500;
    GameObject& sky = scene.createObject("Sky");
    // Brings a mesh of radius kRadius to 1800 units, inside the far clip of 2500; a sky scaled
    // past that distance would be cut away. The parts are children of this object, so the one
    // scale serves them all.
    sky.transform().setLocalScale(Vector3(1800 / art::SkyArt::kRadius));
    for (art::SkyPart part : art::SkyArt::parts())
        scene.createObject(std::string(art::SkyArt::name(part)), &sky.transform())
            .addComponent<MeshRenderer>(art::SkyArt::mesh(part), art::SkyArt::material(part));
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setRotation(math::euler(32, 60, 0));
    sun.addComponent<Light>().intensity = 0.75f;
    GameObject& planet = buildMenuPlanet(scene, planets().front());
    // The centre lies 250 below the origin and 260 along z, about 361 units away, so only the
    // upper part of the globe rises into view. Position and scale work together: a larger scale
    // also lifts the horizon.
    planet.transform().setPosition({0, -250, 260});
    planet.transform().setLocalScale(Vector3(2.4f));
    planet.addComponent<game::RotateAxis>().tuning.speed = 4;
}

void difficultyButton(Scene& scene, GameObject& panel, game::SplashScreen& splash,
                      const DifficultyButton& d) {
    // The number in the name is the enum's own value, so reordering Difficulty renames these
    // objects. At 250 wide and 290 apart, neighbouring buttons keep a gap of 40.
    Button& press = flatButton(scene, panel,
                               {.name = "Dificulty" + std::to_string(static_cast<int>(d.level)),
                                .at = anchor::center,
                                .size = {250, 96},
                                .offset = {d.x, -30},
                                .role = d.color});
    buttonLabel(scene, press, d.text, {.size = {230, 60}, .fontSize = 34});
    // The level is copied because `d` is a temporary of the caller, gone long before a click;
    // `splash` is held by reference and must outlive the button.
    press.addClickListener([&splash, level = d.level] { splash.changeDifficulty(level); });
    press.gameObject().addComponent<KeyBinding>(d.keys, d.pad);
}

// The advice to play with headphones, shown before the difficulty is chosen.
GameObject& headphonesNotice(Scene& scene, GameObject& root) {
    GameObject& notice = element(
        scene, root, {.name = "UseHeadPhones", .at = anchor::center, .size = {900, 80}, .offset = {0, 10}});
    label(scene, notice, TextId::SplashHeadphones,
          {.name = "Text", .at = anchor::center, .size = {900, 60}, .fontSize = 34});
    return notice;
}

// The three difficulty buttons, and the notice that the game is ready once one is chosen.
Text& difficultyChoice(Scene& scene, GameObject& panel, game::SplashScreen& splash) {
    // Enter and A choose Easy, the choice of a new player; the digits follow the buttons' order.
    difficultyButton(scene, panel, splash,
                     {Difficulty::Easy,
                      TextId::DifficultyEasy,
                      Color(0.4f, 0.95f, 0.5f, 1),
                      -290,
                      {Key::Digit1, Key::Enter},
                      {GamepadButton::A}});
    difficultyButton(scene, panel, splash,
                     {Difficulty::Hard,
                      TextId::DifficultyHard,
                      Color(1, 0.75f, 0.3f, 1),
                      0,
                      {Key::Digit2},
                      {GamepadButton::X}});
    difficultyButton(scene, panel, splash,
                     {Difficulty::Legendary,
                      TextId::DifficultyLegendary,
                      Color(1, 0.4f, 0.45f, 1),
                      290,
                      {Key::Digit3},
                      {GamepadButton::Y}});
    return label(scene, panel, TextId::GameReady,
                 {.name = "Ready",
                  .at = anchor::center,
                  .size = {900, 40},
                  .offset = {0, -108},
                  .fontSize = 26,
                  .color = kAccent});
}

} // namespace

void buildSplashScene(Scene& scene) {
    backdrop(scene);
    GameObject& root = canvas(scene, "Canvas");
    label(scene, root, "ORBITAL BLOOM",
          {.name = "Title",
           .at = anchor::center,
           .size = {900, 90},
           .offset = {0, 200},
           .fontSize = 72,
           .color = kTitleColor});

    GameObject& notice = headphonesNotice(scene, root);

    GameObject& panel =
        element(scene, root,
                {.name = "SelectDificulty", .at = anchor::center, .size = {900, 240}, .offset = {0, 10}});
    label(scene, panel, TextId::ChooseDifficulty,
          {.name = "Title",
           .at = anchor::center,
           .size = {900, 60},
           .offset = {0, 70},
           .fontSize = 38,
           .color = kAccent});
    // Its wiring is still unset here and stays so until the end of this function; the buttons need
    // only its address.
    game::SplashScreen& splash = root.addComponent<game::SplashScreen>();
    Text& ready = difficultyChoice(scene, panel, splash);
    ready.gameObject().setActive(false);
    // The panel shares the notice's offset of {0, 10}, so the two would overlap if both were
    // shown; the scene starts with the notice alone.
    panel.setActive(false);

    // Parented to the root and not to the panel, so hiding the panel leaves the bar in view.
    const LoadingBar loading = loadingBar(scene, root, kTrack, kAccent);

    // These are plain pointers, so the widgets must live as long as the component uses them. A
    // widget replaced later needs its pointer set again.
    splash.wiring.slider = &loading.bar;
    splash.wiring.readyNotice = &ready.gameObject();
    splash.wiring.loadingNotice = &loading.caption;
    splash.wiring.headphonesNotice = &notice;
    splash.wiring.difficultyChoice = &panel;
}

} // namespace ob::scenes
