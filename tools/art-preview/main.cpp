// art-preview: draws the whole art catalogue with the game's renderer and saves the pictures as
// PNG files (planets, objects, ships, effects, sprites, and all of it together in a game-like scene).
// Needs a display; under CI run it in Xvfb.
#include "PreviewOverlay.h"
#include "art/Catalogue.h"
#include "art/EnemyArt.h"
#include "art/NatureArt.h"
#include "art/PlanetArt.h"
#include "art/PropArt.h"
#include "art/ShipArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace ob;
using namespace ob::art;

namespace {

// Each sheet function fills an empty scene with catalogue art and main turns it into one PNG. A
// Grid works out the cell centres and the camera distance, addStage sets up the camera and lights
// from it, and place or child hangs meshes in the cells. main opens one hidden window and one GL
// backend, then for each sheet builds a new Engine, loads the scene, ticks it at a fixed step and
// saves the frame. The window, backend and random sequence are shared by the sheets, so their
// order matters; the engine and its systems are not.
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// A grid of square cells in front of a camera looking along +z.
struct Grid {
    int columns = 1, rows = 1;
    float cell = 1;
    // A starting value that fit() overwrites; a scene that skips fit() sets it by hand, since
    // addStage derives the far clip from it.
    float distance = 40;
    float fieldOfView = 24;

    // Index 0 is the top left cell and indices run along a row before stepping down. The grid is
    // centred on the camera's axis: with 3 columns, 2 rows and a cell of 5, index 4 is column 1 of
    // row 1, so x is 0 and y is (0.5 - 1) * 5 = -2.5. columns must not be zero.
    Vector3 center(int index) const {
        const float x = (static_cast<float>(index % columns) - static_cast<float>(columns - 1) * 0.5f) * cell;
        const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(index / columns)) * cell;
        return {x, y, distance};
    }
    // The distance at which `rows` cells fill the view's height.
    void fit() {
        const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
        // The height must also be enough for the columns, so the larger need wins, plus a 4%
        // margin. For 3 by 2 cells of size 5 the columns need 3 / 1.78 = 1.69 rows, less than 2,
        // so the height is 10.4 and the distance about 24.5 at a 24 degree view.
        const float height =
            std::max(static_cast<float>(rows), static_cast<float>(columns) / aspect) * cell * 1.04f;
        distance = height * 0.5f / std::tan(fieldOfView * 0.5f * math::kDegToRad);
    }
};

// Call it after the grid's distance and field of view are final, because both are copied into the
// camera here. The camera's transform is left untouched, which is what Grid::center expects when
// it puts cells on the z axis.
void addStage(Scene& scene, const Grid& grid, bool bloom) {
    GameObject& camera = scene.createObject("camera");
    camera.setTag("MainCamera");
    Camera& view = camera.addComponent<Camera>();
    view.fieldOfView = grid.fieldOfView;
    view.clearColor = {0.035f, 0.04f, 0.08f, 1};
    // Three times the grid distance leaves room for depth behind the cells.
    view.farClip = grid.distance * 3;
    GameObject& sun = scene.createObject("sun");
    sun.transform().setRotation(math::lookRotation({0.45f, -0.6f, 0.65f}));
    sun.addComponent<Light>().intensity = 1.1f;
    // A weak bluish light from the other side and from below lifts the faces that the sun leaves
    // dark.
    GameObject& fill = scene.createObject("fill");
    fill.transform().setRotation(math::lookRotation({-0.6f, 0.2f, 0.5f}));
    Light& fillLight = fill.addComponent<Light>();
    fillLight.intensity = 0.35f;
    fillLight.color = {0.6f, 0.7f, 1.0f, 1};
    if (bloom) scene.createObject("post").addComponent<PostProcessing>();
}

// Places a mesh so it fills its cell, turned to a three-quarter view about its own centre.
GameObject& place(Scene& scene, const std::string& name, const std::shared_ptr<const Mesh>& mesh,
                  const std::shared_ptr<Material>& material, const Vector3& cellCenter, float cell,
                  const Quaternion& turn) {
    const Bounds& b = mesh->bounds();
    // The longest side decides the scale, so the mesh keeps its proportions. The floor of 1e-3
    // keeps an empty or point-like mesh from dividing by zero. A mesh 2 units long in a cell of 3
    // gets a scale of 3 * 0.78 / 2 = 1.17.
    const float extent = std::max({b.size().x, b.size().y, b.size().z, 1e-3f});
    const float scale = cell * 0.78f / extent;
    GameObject& o = scene.createObject(name);
    o.transform().setLocalScale({scale, scale, scale});
    o.transform().setRotation(turn);
    // A mesh's origin need not be its middle. The bounds centre is scaled and turned just as the
    // transform will do it, then subtracted, so that the centre and not the origin lands on the
    // cell centre.
    o.transform().setPosition(cellCenter - turn * (b.center() * scale));
    o.addComponent<MeshRenderer>(mesh, material);
    return o;
}

// Adds a part below a parent. Position and scale are local, so mount points given in the body's
// own units still fit after place has scaled and turned the body.
GameObject& child(Scene& scene, GameObject& parent, const std::shared_ptr<const Mesh>& mesh,
                  const std::shared_ptr<Material>& material, const Vector3& at,
                  const Vector3& scale = {1, 1, 1}) {
    GameObject& o = scene.createObject("part", &parent.transform());
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    o.addComponent<MeshRenderer>(mesh, material);
    return o;
}

void planetsSheet(Scene& scene) {
    // One column for each look and one row for each of the three progress values, so the cell
    // index below is row * kLookCount + i.
    Grid grid{PlanetArt::kLookCount, 3, 3};
    grid.fit();
    addStage(scene, grid, true);
    const float progress[3] = {0, 4, 8};
    // Each row is also turned 40 degrees further, to 25, 65 and 105 degrees, and so shows another
    // side of the same planet.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < PlanetArt::kLookCount; ++i) {
            const PlanetLook look = PlanetArt::looks()[static_cast<std::size_t>(i)];
            auto material = PlanetArt::material(progress[row]);
            place(scene, std::string(PlanetArt::name(look)), PlanetArt::mesh(look), material,
                  grid.center(row * PlanetArt::kLookCount + i), grid.cell,
                  math::euler(15, 40.f * static_cast<float>(row) + 25, 0));
        }
}

void objectsSheet(Scene& scene) {
    // Pointers avoid copying the entries, but they need the catalogue's list to stay alive and
    // unchanged until the sheet is built.
    std::vector<const MeshEntry*> entries;
    for (const MeshEntry& e : Catalogue::meshes())
        if (e.family != "Planet") entries.push_back(&e);
    // Adding 6 before dividing by 7 rounds the row count up: 14 entries give 2 rows and 15 give 3.
    Grid grid{7, static_cast<int>((entries.size() + 6) / 7), 3};
    grid.fit();
    addStage(scene, grid, true);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MeshEntry& e = *entries[i];
        // Nature pieces are seen from slightly above, while the rest are turned by 145 degrees so
        // that their front points partly towards the camera, which looks along +z.
        const Quaternion turn = e.family == "Nature" ? math::euler(12, 30, 0) : math::euler(25, 145, 0);
        place(scene, e.name, e.mesh(), e.material(), grid.center(static_cast<int>(i)), grid.cell, turn);
    }
}

void shipsSheet(Scene& scene) {
    // The top row holds the ship and the bottom row the enemy, each from the same three views.
    Grid grid{3, 2, 5};
    grid.fit();
    addStage(scene, grid, true);
    const Quaternion views[3] = {math::euler(25, 145, 0), math::euler(20, 230, 0), math::euler(55, 180, 0)};
    const ShipMounts ship = ShipArt::mounts();
    for (int i = 0; i < 3; ++i) {
        // place measures the body mesh alone, so the cell is passed smaller to leave room for the
        // flame, shield and beam added afterwards.
        GameObject& body =
            place(scene, "ship", ShipArt::mesh(ShipPart::Body), ShipArt::material(ShipPart::Body),
                  grid.center(i), grid.cell * 0.75f, views[i]);
        child(scene, body, ShipArt::mesh(ShipPart::Flame), ShipArt::material(ShipPart::Flame), ship.flame);
        if (i == 0)
            child(scene, body, ShipArt::mesh(ShipPart::Shield), ShipArt::material(ShipPart::Shield),
                  {0, 0, 0});
        // The beam starts at the muzzle and is stretched four times along its local z, the forward
        // axis.
        if (i == 1)
            child(scene, body, ShipArt::mesh(ShipPart::LaserBeam), ShipArt::material(ShipPart::LaserBeam),
                  ship.muzzle, {1, 1, 4});
    }
    const EnemyMounts enemy = EnemyArt::mounts();
    for (int i = 0; i < 3; ++i) {
        // The first enemy is asleep with its shield up; the other two are awake without one. The
        // flag picks matching mounts for the propulsors and the weapon, so all three parts change
        // pose together.
        const bool awake = i > 0;
        GameObject& body =
            place(scene, "enemy", EnemyArt::mesh(EnemyPart::Body), EnemyArt::material(EnemyPart::Body),
                  grid.center(3 + i), grid.cell * 0.6f, views[i]);
        child(scene, body, EnemyArt::mesh(EnemyPart::PropulsorLeft),
              EnemyArt::material(EnemyPart::PropulsorLeft),
              awake ? enemy.propulsorLeftAwake : enemy.propulsorLeftAsleep);
        child(scene, body, EnemyArt::mesh(EnemyPart::PropulsorRight),
              EnemyArt::material(EnemyPart::PropulsorRight),
              awake ? enemy.propulsorRightAwake : enemy.propulsorRightAsleep);
        child(scene, body, EnemyArt::mesh(EnemyPart::Weapon), EnemyArt::material(EnemyPart::Weapon),
              awake ? enemy.weaponAwake : enemy.weaponAsleep);
        if (!awake)
            child(scene, body, EnemyArt::mesh(EnemyPart::Shield), EnemyArt::material(EnemyPart::Shield),
                  {0, 0, 0});
    }
}

void effectsSheet(Scene& scene) {
    const auto& effects = Catalogue::particles();
    // Rounded up as for the objects: 11 effects need (11 + 4) / 5 = 3 rows.
    Grid grid{5, static_cast<int>((effects.size() + 4) / 5), 6};
    grid.fit();
    addStage(scene, grid, true);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        GameObject& o = scene.createObject(effects[i].name);
        // Emitters sit 0.9 units below the middle of their 6 unit cell, which leaves more room
        // above for what rises.
        o.transform().setPosition(grid.center(static_cast<int>(i)) - Vector3{0, grid.cell * 0.15f, 0});
        // Cones point along forward: up for rockets, sideways for muzzles and trails.
        o.transform().setRotation(
            math::lookRotation(effects[i].name == "Firework" ? Vector3{0, 1, 0} : Vector3{1, 0.3f, 0}));
        ParticleSystem& particles = o.addComponent<ParticleSystem>();
        // A copy of the preset is changed, so the loop settings below concern this sheet's
        // particle system.
        ParticlePreset preset = effects[i].preset();
        // One-shots repeat so that the still catches each of them in flight.
        if (!preset.settings.looping) {
            preset.settings.looping = true;
            // The sheet runs for 1.55 seconds, three periods of half a second and a little more,
            // so a repeated burst has both young and older particles in the picture.
            preset.settings.duration = 0.5f;
        }
        particles.settings = preset.settings;
        particles.material = preset.material;
    }
}

// The art together at the game's scale: a planet of radius 90 half restored, its nature standing on
// the surface spots, the ship over it facing the enemies coming along -x, seen from the front.
void sceneSheet(Scene& scene) {
    // No cells are laid out here. The grid just carries the view to addStage, and its distance of
    // 60 gives a far clip of 180, beyond the planet's horizon about 82 units from the camera.
    Grid grid;
    grid.distance = 60;
    grid.fieldOfView = 50;
    addStage(scene, grid, true);
    // The lookup relies on addStage having created and tagged the camera, so it has to come after
    // that call.
    GameObject& camera = *scene.findWithTag("MainCamera");
    camera.transform().setPosition({-6, 117, -34});
    camera.transform().setRotation(math::lookRotation({0, -0.25f, 1}));

    const PlanetLook look = PlanetLook::RockyDesert;
    const float radius = 90;
    GameObject& planet = scene.createObject("planet");
    // The scale is the radius, so positions below the planet are in units of that radius.
    planet.transform().setLocalScale({radius, radius, radius});
    planet.transform().setRotation(math::euler(-20, 30, 0));
    planet.addComponent<MeshRenderer>(PlanetArt::mesh(look), PlanetArt::material(4.5f));
    const auto spots = PlanetArt::surfaceSpots(look, 40);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const NatureKind kind = NatureArt::kindFor(look, static_cast<int>(i));
        GameObject& o = scene.createObject("nature", &planet.transform());
        o.transform().setLocalPosition(spots[i].position);
        o.transform().setLocalRotation(spots[i].rotation);
        // The planet's scale of 90 also applies to its children. Dividing by the radius cancels
        // it: 90 * 2.2 / 90 leaves each nature piece at a world scale of 2.2. Without this it
        // would be drawn 90 times too large.
        const float size = 2.2f / radius;
        o.transform().setLocalScale({size, size, size});
        // The spot's index also goes in as the mesh's second argument, so the choice depends on
        // the spot and not on a random draw.
        o.addComponent<MeshRenderer>(NatureArt::mesh(kind, static_cast<std::uint32_t>(i)),
                                     NatureArt::material(kind));
    }

    const ShipMounts ship = ShipArt::mounts();
    GameObject& player = scene.createObject("ship");
    player.transform().setPosition({-26, 110, 0});
    player.transform().setRotation(math::lookRotation({1, 0.05f, 0}));
    player.addComponent<MeshRenderer>(ShipArt::mesh(ShipPart::Body), ShipArt::material(ShipPart::Body));
    child(scene, player, ShipArt::mesh(ShipPart::Flame), ShipArt::material(ShipPart::Flame), ship.flame);
    // The beam is stretched 24 times along the ship's forward axis, which points along +x towards
    // the enemies.
    child(scene, player, ShipArt::mesh(ShipPart::LaserBeam), ShipArt::material(ShipPart::LaserBeam),
          ship.muzzle, {1, 1, 24});

    const EnemyMounts m = EnemyArt::mounts();
    const Vector3 enemies[] = {{-4, 113, 0}, {8, 107, 0}, {18, 116, 0}, {30, 110, 0}};
    const Color shields[] = {{0, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 1, 1}, {75, 0, 130, 0}};
    for (int i = 0; i < 4; ++i) {
        // Only the first enemy, the nearest to the ship, is awake. It is turned towards the ship,
        // while the sleepers share one fixed rotation, a 120 degree turn about the (1, 1, 1)
        // diagonal.
        const bool awake = i == 0;
        GameObject& enemy = scene.createObject("enemy");
        enemy.transform().setPosition(enemies[i]);
        enemy.transform().setRotation(awake ? math::lookRotation({-1, -0.1f, 0})
                                            : math::quaternion(0.5f, 0.5f, 0.5f, 0.5f));
        enemy.addComponent<MeshRenderer>(EnemyArt::mesh(EnemyPart::Body),
                                         EnemyArt::material(EnemyPart::Body));
        child(scene, enemy, EnemyArt::mesh(EnemyPart::PropulsorLeft),
              EnemyArt::material(EnemyPart::PropulsorLeft),
              awake ? m.propulsorLeftAwake : m.propulsorLeftAsleep);
        child(scene, enemy, EnemyArt::mesh(EnemyPart::PropulsorRight),
              EnemyArt::material(EnemyPart::PropulsorRight),
              awake ? m.propulsorRightAwake : m.propulsorRightAsleep);
        child(scene, enemy, EnemyArt::mesh(EnemyPart::Weapon), EnemyArt::material(EnemyPart::Weapon),
              awake ? m.weaponAwake : m.weaponAsleep);
        if (!awake) {
            GameObject& shell = child(scene, enemy, EnemyArt::mesh(EnemyPart::Shield),
                                      EnemyArt::material(EnemyPart::Shield), {0, 0, 0});
            shell.getComponent<MeshRenderer>()->material().setColor(shields[i]);
        }
    }
    // The rings stand in a row above the ship at x = -26, -17 and -8, turned a quarter about y so
    // that their local z lies along the flight direction.
    for (int i = 0; i < 3; ++i) {
        GameObject& ring = scene.createObject("ring");
        ring.transform().setPosition({-26.f + 9.f * static_cast<float>(i), 124, 12});
        ring.transform().setLocalScale({4, 4, 4});
        ring.transform().setRotation(math::euler(0, 90, 0));
        ring.addComponent<MeshRenderer>(PropArt::mesh(Prop::Ring), PropArt::material(Prop::Ring));
    }
}

// The scene holds no sprites itself. It supplies a camera and lights, and the PreviewOverlay that
// main adds for this sheet draws the sprites over it.
void spritesSheet(Scene& scene) {
    Grid grid;
    grid.fit();
    addStage(scene, grid, false);
}

// The name serves three purposes: it is the scene's registered name, part of the PNG's file name,
// and what main compares to decide whether the overlay is needed. Rename the sprites sheet in both
// places.
struct Sheet {
    const char* name;
    std::function<void(Scene&)> build;
    float seconds; // time run before the picture is taken
};

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path output = argc > 1 ? argv[1] : ".";
    std::error_code error;
    // The overload with an error code does not throw, so a folder that cannot be made does not end
    // the program here.
    std::filesystem::create_directories(output, error);

    WindowOptions options;
    options.title = "art preview";
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.resizable = false;
    options.vsync = false;
    std::string problem;
    auto window = Window::create(options, problem);
    if (!window) {
        std::fprintf(stderr, "art-preview: %s\n", problem.c_str());
        return 1;
    }
    // The GL backend needs the window's context, so the window has to exist first.
    auto backend = gl::GlBackend::create(problem);
    if (!backend) {
        std::fprintf(stderr, "art-preview: %s\n", problem.c_str());
        return 1;
    }
    backend->setPresentToWindow(false);
    Screen::setSize(kWidth, kHeight);
    // A fixed seed makes runs repeatable. It is set once before the loop, so draws made by one
    // sheet shift those of the sheets after it, and reordering the array can change pictures.
    Random::seed(1);

    const Sheet sheets[] = {{"planets", planetsSheet, 0.05f}, {"objects", objectsSheet, 0.05f},
                            {"ships", shipsSheet, 0.05f},     {"effects", effectsSheet, 1.55f},
                            {"sprites", spritesSheet, 0.05f}, {"scene", sceneSheet, 0.05f}};
    int failures = 0;
    for (const Sheet& sheet : sheets) {
        // A new engine for each sheet keeps objects and systems of one picture out of the next.
        Engine engine;
        PreviewOverlay overlay;
        RenderSystem renderSystem;
        if (std::string(sheet.name) == "sprites") engine.addSystem(overlay);
        engine.addSystem(renderSystem);
        // The backend is attached before the scene loads and the first tick draws.
        renderSystem.setBackend(backend.get());
        SceneManager::registerScene(sheet.name, sheet.build);
        engine.loadSceneNow(sheet.name);
        // Rounding rather than cutting keeps a product just under a whole number from losing a
        // frame: 0.05 seconds gives 3 frames and 1.55 gives 93. At least two are run however short
        // the time.
        const int frames = std::max(2, static_cast<int>(std::lround(sheet.seconds * 60)));
        for (int i = 0; i < frames; ++i)
            engine.tick(1.f / 60.f);
        const std::string path = (output / ("art-" + std::string(sheet.name) + ".png")).string();
        // A failed save is counted and the remaining sheets are still drawn; the exit code then
        // reports it.
        if (!renderSystem.saveScreenshot(path)) ++failures;
        // The backend outlives this render system and is handed to the next one, so the link is
        // cut before the render system is destroyed.
        renderSystem.setBackend(nullptr);
    }
    // Released by hand while the window and its context still exist.
    backend.reset();
    return failures == 0 ? 0 : 1;
}
