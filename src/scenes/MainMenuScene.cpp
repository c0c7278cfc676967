/*
 * Builds the planet menu and hooks its controls to the planets. openingPlanet picks an index,
 * menuPlanets lays the row out round it and returns the planets in the order of planets(), and
 * that list or its opening planet then feeds the padlocks, the titles, the progress bar and the
 * play button. Arrow clicks go to the PlanetSelectionCamera on the main camera, play clicks to
 * MainMenuPlayButton. Listeners and wiring refer to objects made earlier, so the camera and the
 * planets come before the canvas.
 */
#include "scenes/MainMenuScene.h"

#include "art/SkyArt.h"
#include "art/SpriteArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuAdManager.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/menus/PlanetLockMark.h"
#include "game/menus/PlanetProgressSlider.h"
#include "game/menus/PlanetSelectionCamera.h"
#include "game/menus/SceneTransition.h"
#include "game/saved/SavedKeys.h"
#include "game/text/TextId.h"
#include "scenes/BarFigure.h"
#include "scenes/Fireworks.h"
#include "scenes/GameHud.h"
#include "scenes/GameLayout.h"
#include "scenes/HideWhenClear.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/SceneAssets.h"
#include "scenes/SelectedPlanetTitle.h"
#include "scenes/SettingsPanel.h"
#include "scenes/UiKit.h"

#include <string>

namespace ob::scenes {

using art::SpriteKind;
using game::TextId;

namespace {

// Planets stand in a row along x, the selected one at the origin; at this spacing the camera
// sees it and its two neighbours, and the menu's distance rules show two planets on each side.
constexpr float kSpacing = 130;
// Radius of a planet as drawn here: at a spacing of 130, two neighbours leave a gap of 130 - 76 =
// 54 between them.
constexpr float kMenuRadius = 38;
const Vector3 kCameraOffset{0, 30, -290};
// Below the planets' row, so they float above the button and the progress bar.
const Vector3 kCameraAim{0, -18, 0};
// Free from the start; the others are unlocked by a rewarded advertisement.
constexpr std::string_view kFreePlanets[] = {"planetgreen", "planetice"};

const Color kAccent{0.35f, 0.95f, 0.85f, 1};
const Color kTrack{0.02f, 0.04f, 0.09f, 0.7f};

// An exact match on the definition's name, so renaming a planet means changing the list above as
// well, or it no longer counts as free.
bool freePlanet(std::string_view name) {
    for (std::string_view free : kFreePlanets)
        if (free == name) return true;
    return false;
}

// The menu opens on the first planet still to restore, the last one when all bloom.
int openingPlanet() {
    const auto& list = planets();
    // Takes the first planet whose saved share is below 1, so 0.99 still counts as unfinished.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (game::loadPlanetPercent(list[i].name) < 1) return static_cast<int>(i);
    // Reached when no planet is below 1. The list must hold at least one planet: an empty one
    // gives -1, which buildMainMenuScene would use as an index.
    return static_cast<int>(list.size()) - 1;
}

// Returns the camera's object because the planet selection is added to it later, once the planets
// exist.
GameObject& camera(Scene& scene) {
    GameObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(kCameraOffset);
    eye.transform().lookAt(kCameraAim);
    Camera& view = eye.addComponent<Camera>();
    view.farClip = 2500;
    view.fieldOfView = 40;
    view.clearColor = Color(0.01f, 0.015f, 0.04f, 1);
    eye.addComponent<AudioListener>();
    eye.addComponent<AudioSource>().clip = clip("select");
    // The sky travels with the camera, so the stars stay put while it glides between planets.
    GameObject& sky = scene.createObject("Sky", &eye.transform());
    sky.transform().setLocalScale(Vector3(layout::kSkyDistance / art::SkyArt::kRadius));
    for (art::SkyPart part : art::SkyArt::parts())
        scene.createObject(std::string(art::SkyArt::name(part)), &sky.transform())
            .addComponent<MeshRenderer>(art::SkyArt::mesh(part), art::SkyArt::material(part));
    return eye;
}

GameObject& lights(Scene& scene) {
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setRotation(math::euler(32, 60, 0));
    Light& light = sun.addComponent<Light>();
    light.color = Color(1, 0.95f, 0.88f, 1);
    light.intensity = 1.1f;
    GameObject& post = scene.createObject("PostProcessing");
    post.addComponent<PostProcessing>();
    return post;
}

// Fireworks over a restored planet, rising from its top in the planet's own frame.
void celebrate(Scene& scene, GameObject& planet) {
    // Five times the planet's own menu scale, kMenuRadius / kPlanetRadius, so the bursts keep
    // their proportion to the planet if either radius changes.
    const float scale = 5 * kMenuRadius / layout::kPlanetRadius;
    // A turn of -90 degrees about x swings local z to point up, away from the planet's top.
    const Quaternion up = math::euler({-90, 0, 0});
    const float spots[] = {-45, 0, 45};
    // One burst for each spot, 4 units above the height of the planet's top, in the planet's own
    // units. The stepped argument goes 0.15, 0.45, 0.75, so the three do not share one value.
    for (int i = 0; i < 3; ++i)
        firework(scene, &planet.transform(), {spots[i], layout::kPlanetRadius + 4, 0}, up,
                 0.15f + 0.3f * static_cast<float>(i), scale);
}

// Builds one planet for each definition and keeps the definitions' order, which progressBar relies
// on when it pairs planets with titles by index.
std::vector<game::DummyPlanet*> menuPlanets(Scene& scene, int opening) {
    std::vector<game::DummyPlanet*> list;
    const auto& definitions = planets();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const PlanetDefinition& definition = definitions[i];
        GameObject& planet = buildMenuPlanet(scene, definition);
        // The opening planet lands at x = 0: with opening 2, planet 0 is at -260 and planet 3 at
        // 130. The index becomes an int before the subtraction, since an unsigned one would wrap
        // round for planets to the left.
        planet.transform().setPosition({kSpacing * static_cast<float>(static_cast<int>(i) - opening), 0, 0});
        planet.transform().setRotation(math::euler(-20, 0, 0));
        planet.transform().setLocalScale(Vector3(kMenuRadius / layout::kPlanetRadius));
        // Given in the planet's unscaled units; the scale above brings it to kMenuRadius in the
        // world, along with the mesh.
        planet.addComponent<SphereCollider>().radius = layout::kPlanetRadius;
        if (game::loadPlanetPercent(definition.name) >= 1) celebrate(scene, planet);
        game::DummyPlanet& dummy = planet.addComponent<game::DummyPlanet>();
        // The same name that loadPlanetPercent is asked for, so the menu planet and the saved
        // progress share one key.
        dummy.tuning.planetProgressTag = std::string(definition.name);
        dummy.tuning.unlockedAtStart = freePlanet(definition.name);
        dummy.tuning.selectedAtStart = static_cast<int>(i) == opening;
        list.push_back(&dummy);
    }
    return list;
}

// A padlock over each planet still locked, with the caption of the moment it is unlocked.
void lockMarks(Scene& scene, GameObject& canvas, const std::vector<game::DummyPlanet*>& list) {
    const Vector2 size{120, 120};
    for (game::DummyPlanet* planet : list) {
        // Skips planets that are free or whose saved unlock is 1. The choice is made once, as the
        // menu is built, so only planets locked at that moment get a mark.
        if (planet->tuning.unlockedAtStart || game::loadPlanetUnlock(planet->tuning.planetProgressTag) == 1)
            continue;
        GameObject& holder =
            element(scene, canvas, {.name = "LockMark", .at = anchor::center, .size = {10, 10}});
        // Badge and caption are separate children of the holder, so either can be shown without
        // the other.
        GameObject& badge = element(scene, holder, {.name = "Badge", .at = anchor::center, .size = size});
        drawnImage(scene, badge,
                   {.name = "Plate",
                    .sprite = family::face(size),
                    .at = anchor::center,
                    .size = size,
                    .color = Color(0.03f, 0.06f, 0.1f, 0.78f)});
        drawnImage(scene, badge,
                   {.name = "Rim",
                    .sprite = family::rim(size),
                    .at = anchor::center,
                    .size = size,
                    .color = Color(1, 1, 1, 0.85f)});
        Image& icon = drawnImage(
            scene, badge,
            {.name = "Icon", .sprite = sprite(SpriteKind::Lock), .at = anchor::center, .size = {64, 64}});
        Text& caption = label(scene, holder, TextId::MenuPlanetUnlocked,
                              {.name = "Caption",
                               .at = anchor::center,
                               .size = {360, 48},
                               .offset = {0, 90},
                               .fontSize = 34,
                               .color = kAccent});
        game::PlanetLockMark& mark = holder.addComponent<game::PlanetLockMark>();
        mark.wiring.planet = planet;
        mark.tuning.planetRadius = layout::kPlanetRadius;
        mark.wiring.badge = &badge;
        mark.wiring.icon = &icon;
        mark.wiring.openIcon = sprite(SpriteKind::OpenLock);
        mark.wiring.caption = &caption.gameObject();
    }
}

// Makes either arrow: the sign of step picks the side, icon and keys, and the value is passed on
// to the selection with each click.
void arrow(Scene& scene, GameObject& canvas, game::PlanetSelectionCamera& selection, int step) {
    const bool right = step > 0;
    Button& press = flatButton(scene, canvas,
                               {.name = right ? "NextPlanet" : "PreviousPlanet",
                                .at = right ? Vector2{1, 0.5f} : Vector2{0, 0.5f},
                                .size = {84, 84},
                                .offset = {right ? -70.f : 70.f, 20},
                                .role = family::kSecondary});
    // The chevron's point sits a little toward the way it goes, where the eye puts its middle.
    buttonIcon(scene, press,
               {.name = "Icon",
                .icon = sprite(right ? SpriteKind::ArrowRight : SpriteKind::ArrowLeft),
                .size = {52, 52},
                .offset = {right ? 4.f : -4.f, 0}});
    // step is copied because the parameter is gone by the time a click comes; selection is a
    // component on the camera's object and outlives this call, so a reference will do.
    press.addClickListener([&selection, step] { selection.selectNeighbour(step); });
    if (right)
        press.gameObject().addComponent<KeyBinding>(
            std::initializer_list<Key>{Key::Right, Key::D},
            std::initializer_list<GamepadButton>{GamepadButton::RightShoulder, GamepadButton::DpadRight});
    else
        press.gameObject().addComponent<KeyBinding>(
            std::initializer_list<Key>{Key::Left, Key::A},
            std::initializer_list<GamepadButton>{GamepadButton::LeftShoulder, GamepadButton::DpadLeft});
}

void progressBar(Scene& scene, GameObject& canvas, const std::vector<game::DummyPlanet*>& list,
                 game::DummyPlanet& opening) {
    GameObject& holder =
        element(scene, canvas,
                {.name = "PlanetProgress", .at = anchor::bottom, .size = {420, 60}, .offset = {0, 164}});
    Text& name = label(scene, holder, "",
                       {.name = "PlanetName",
                        .at = anchor::center,
                        .size = {420, 44},
                        .offset = {0, 50},
                        .fontSize = 34,
                        .color = Color(0.75f, 1, 0.85f, 1)});
    SelectedPlanetTitle& title = holder.addComponent<SelectedPlanetTitle>();
    title.label = &name;
    // Pairs by position, so list and planets() must have the same length and order, as menuPlanets
    // leaves them.
    for (std::size_t i = 0; i < list.size(); ++i)
        title.titles.emplace_back(list[i], planets()[i].title);
    label(scene, holder, TextId::ProgressOfThePlanet,
          {.name = "Caption",
           .at = anchor::center,
           .size = {420, 30},
           .offset = {0, 12},
           .fontSize = kSmallestText});
    // An outline around the track, so an empty bar still shows against space where it will fill.
    drawnImage(scene, holder,
               {.name = "ProgressFrame",
                .sprite = sprite(SpriteKind::WhiteSquare),
                .at = anchor::center,
                .size = {304, 18},
                .offset = {-40, -18},
                .color = Color(0.6f, 0.9f, 0.65f, 0.6f)});
    // Centred on the frame and 4 smaller each way, which leaves an outline 2 wide all round. It
    // sits 40 left of the middle to make room for the figure: the bar ends at 110 and the figure's
    // box starts at 122.
    Slider& progress = bar(scene, holder,
                           {.name = "ProgressBar",
                            .at = anchor::center,
                            .size = {300, 14},
                            .offset = {-40, -18},
                            .background = kTrack,
                            .fill = Color(0.4f, 0.95f, 0.45f, 1)});
    // Sets the starting value without telling the slider's listeners, so nothing reacts to it as
    // if progress had changed.
    progress.setValueWithoutNotify(0);
    Text& number = label(scene, holder, "",
                         {.name = "Figure",
                          .at = anchor::center,
                          .size = {72, 30},
                          .offset = {158, -18},
                          .fontSize = kSmallestText});
    BarFigure& figure = number.gameObject().addComponent<BarFigure>();
    figure.wiring.label = &number;
    figure.wiring.slider = &progress;
    holder.addComponent<game::PlanetProgressSlider>().wiring.openingPlanet = &opening;
}

void playButton(Scene& scene, GameObject& canvas, game::DummyPlanet& opening) {
    Button& press = flatButton(
        scene, canvas,
        {.name = "PlayButton", .at = anchor::bottom, .size = {460, 84}, .offset = {0, 70}, .role = kAccent});
    // Moved 24 right so the text clears the icons: the label covers -166 to 214 across, and the
    // 52-wide icon centred at -192 ends at -166.
    buttonLabel(scene, press, "", {.size = {380, 76}, .offset = {24, 0}, .fontSize = 28});
    GameObject& lock =
        buttonIcon(
            scene, press,
            {.name = "Locked", .icon = sprite(SpriteKind::Video), .size = {52, 52}, .offset = {-192, 0}})
            .gameObject();
    // Sits on the same spot as the locked icon, so showing both at once would stack them.
    GameObject& done =
        buttonIcon(scene, press,
                   {.name = "Done", .icon = sprite(SpriteKind::Check), .size = {44, 44}, .offset = {-192, 0}})
            .gameObject();
    game::MainMenuPlayButton& play = press.gameObject().addComponent<game::MainMenuPlayButton>();
    play.wiring.openingPlanet = &opening;
    play.wiring.lockedIcon = &lock;
    play.wiring.doneIcon = &done;
    // The component is on the button's own object, so the captured reference lasts as long as the
    // button that calls it.
    press.addClickListener([&play] { play.buttonClick(); });
    press.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter, Key::Space},
                                                std::initializer_list<GamepadButton>{GamepadButton::A});
}

void fade(Scene& scene, GameObject& canvas) {
    Image& black = tint(scene, canvas, "Fade", Color(0, 0, 0, 0));
    GameObject& area = black.gameObject();
    // Switches off the image alone, not its object, so the SceneTransition added below stays
    // active while the clear sheet is not drawn.
    area.addComponent<HideWhenClear>().target = &black;
    Slider& loading = loadingBar(scene, area, kTrack, kAccent).bar;
    // The bar is a graphic of its own, which HideWhenClear does not watch, so it has to be
    // switched off separately.
    loading.gameObject().setActive(false);
    game::SceneTransition& transition = area.addComponent<game::SceneTransition>();
    transition.wiring.slider = &loading;
}

} // namespace

// The steps depend on each other: the opening index places the planets, the planets exist before
// the marks, bar and button that point at them, and the settings' canvas exists before the fade
// that goes on it.
void buildMainMenuScene(Scene& scene) {
    GameObject& eye = camera(scene);
    GameObject& post = lights(scene);
    const int opening = openingPlanet();
    const std::vector<game::DummyPlanet*> list = menuPlanets(scene, opening);
    // The index fits because openingPlanet takes it from the same planets() that menuPlanets turns
    // into the list one for one.
    game::DummyPlanet& selected = *list[static_cast<std::size_t>(opening)];
    game::PlanetSelectionCamera& selection = eye.addComponent<game::PlanetSelectionCamera>();

    buildFireworkSoundPool(scene);
    GameObject& ads = scene.createObject("MainMenuADSManager");
    ads.addComponent<AudioSource>().clip = clip("unlock");
    ads.addComponent<game::MainMenuAdManager>();

    GameObject& root = canvas(scene, "Canvas");
    label(scene, root, TextId::MenuTitle,
          {.name = "Title",
           .at = anchor::top,
           .size = {700, 60},
           .offset = {0, -44},
           .fontSize = 44,
           .color = Color(0.75f, 1, 0.85f, 1)});
    // Comes before the arrows, the bar and the button, so those are drawn over a mark that shares
    // their part of the screen.
    lockMarks(scene, root, list);
    buildMusicControls(scene, root);
    arrow(scene, root, selection, -1);
    arrow(scene, root, selection, 1);
    progressBar(scene, root, list, selected);
    playButton(scene, root, selected);
    // The settings' canvas is over the menu's; the fade, last on it, covers both.
    GameObject& pause = settingsCanvas(scene);
    buildSettings(scene, pause, &post, static_cast<int>(GamepadButton::Start), false);
    fade(scene, pause);
}

} // namespace ob::scenes
