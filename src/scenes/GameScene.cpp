/*
 * Fills the game scene with objects and wires their components to each other, with one helper for
 * each group of objects. Data travels mostly through wiring structs: buildHud hands back the
 * interface pieces, ship passes them to the PlayerController, and the ship's own helpers add
 * pointers to the parts they make. The wiring holds plain pointers into the scene, so a part has
 * to exist before the step that wires it.
 */
#include "scenes/GameScene.h"

#include "art/ParticleArt.h"
#include "art/PropArt.h"
#include "art/ShipArt.h"
#include "art/SkyArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Formation.h"
#include "game/planet/PlanetInstancer.h"
#include "game/player/AnimateCamera.h"
#include "game/player/Laser.h"
#include "game/player/PlayerController.h"
#include "game/player/RingController.h"
#include "game/player/Shield.h"
#include "platform/controls/CameraShaker.h"
#include "scenes/CameraFraming.h"
#include "scenes/FlareSetUp.h"
#include "scenes/GameAds.h"
#include "scenes/GameHud.h"
#include "scenes/GameLayout.h"
#include "scenes/GamePools.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/ReminderSetUp.h"
#include "scenes/SceneAssets.h"

#include <string>
#include <vector>

namespace ob::scenes {

using art::ShipArt;
using art::ShipPart;
using namespace ob::game;

namespace {

void camera(Scene& scene) {
    GameObject& object = scene.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition(layout::kCameraHome);
    // The aim is worked out from the camera's position, so the position is set first. The target
    // is the ship's starting point: ship() puts the body at the same base plus the same height.
    object.transform().lookAt(layout::kShipBase + Vector3(0, layout::kShipStartHeight, 0));
    Camera& view = object.addComponent<Camera>();
    view.farClip = 2500;
    view.clearColor = Color(0.01f, 0.015f, 0.04f, 1);
    CameraFraming& framing = object.addComponent<CameraFraming>();
    framing.focus = layout::kShipOnScreen;
    framing.fieldOfView = layout::kCameraFieldOfView;
    object.addComponent<AudioListener>();
    object.addComponent<CameraShaker>();
    AnimateCamera& animate = object.addComponent<AnimateCamera>();
    animate.tuning.speed = 2;
    animate.wiring.growNatureTutorial = &natureHintTemplate(scene);
    // An empty object that only marks a place; the camera animation is given its transform as the
    // pause position.
    GameObject& pause = scene.createObject("PausePosition");
    pause.transform().setPosition(layout::kPauseView);
    animate.wiring.pausePosition = &pause.transform();
}

// The sun comes from the upper left, so the planet's dome shades off towards the lane and its
// relief shows; a cool light from behind outlines the ships against space.
void lights(Scene& scene) {
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setRotation(math::euler(32, 70, 0));
    Light& light = sun.addComponent<Light>();
    light.color = Color(1, 0.95f, 0.88f, 1);
    light.intensity = 1.05f;
    makeSunFlare(sun);

    GameObject& rim = scene.createObject("Rim Light");
    rim.transform().setRotation(math::euler(15, -140, 0));
    Light& back = rim.addComponent<Light>();
    back.color = Color(0.45f, 0.6f, 1, 1);
    back.intensity = 0.6f;
    makeNoFlare(rim);

    GameObject& post = scene.createObject("PostProcessing");
    post.addComponent<PostProcessing>();
}

// Stars and a faint nebula far behind everything, gathered where the camera looks; a few thousand
// triangles and a thin additive haze instead of a full-screen backdrop.
void sky(Scene& scene) {
    GameObject& holder = scene.createObject("Sky");
    holder.transform().setPosition(layout::kCameraHome);
    // Turned along the line from the camera to the ship's starting point, the same line camera()
    // looks along, so the two have to change together or the stars gather off to one side.
    holder.transform().setRotation(math::lookRotation(
        layout::kShipBase + Vector3(0, layout::kShipStartHeight, 0) - layout::kCameraHome));
    // The ratio takes the sky art from its own radius to kSkyDistance. That distance has to stay
    // within the camera's far clip of 2500, or the sky is cut off.
    holder.transform().setLocalScale(Vector3(layout::kSkyDistance / art::SkyArt::kRadius));
    for (art::SkyPart part : art::SkyArt::parts())
        scene.createObject(std::string(art::SkyArt::name(part)), &holder.transform())
            .addComponent<MeshRenderer>(art::SkyArt::mesh(part), art::SkyArt::material(part));
}

void rings(Scene& scene) {
    GameObject& holder = scene.createObject("Rings");
    RingController& controller = holder.addComponent<RingController>();
    controller.setEnabled(false); // the ship switches them on at its start
    const std::vector<std::pair<float, Vector3>> placement = {
        {125, {90, 0, 0}}, {140, {75, 20, 10}}, {155, {100, -25, -15}}};
    for (const auto& [radius, tilt] : placement) {
        GameObject& ring = scene.createObject("Ring", &holder.transform());
        ring.transform().setLocalRotation(math::euler(tilt));
        // Squashed along local z to 0.6 of the radius: the first ring is scaled 125, 125, 75 and
        // the last 155, 155, 93. The tilt then turns the squashed shape as a whole.
        ring.transform().setLocalScale({radius, radius, radius * 0.6f});
        controller.wiring.ringRenderers.push_back(&ring.addComponent<MeshRenderer>(
            art::PropArt::mesh(art::Prop::Ring), art::PropArt::material(art::Prop::Ring)));
    }
}

// The offset is in the parent's own units and axes, so a child of the scaled ship moves and grows
// with it: an offset of 1 from the ship's body is kShipScale in the world.
GameObject& child(Scene& scene, GameObject& parent, const char* name, const Vector3& at = {0, 0, 0}) {
    GameObject& object = scene.createObject(name, &parent.transform());
    object.transform().setLocalPosition(at);
    return object;
}

MeshRenderer& model(GameObject& object, ShipPart part) {
    return object.addComponent<MeshRenderer>(ShipArt::mesh(part), ShipArt::material(part));
}

// The shield round the ship, which the controller turns on and off.
void shipShield(Scene& scene, GameObject& body, PlayerController& controller) {
    GameObject& shell = child(scene, body, "Shield");
    Shield& shield = shell.addComponent<Shield>();
    shield.wiring.meshRenderer = &model(shell, ShipPart::Shield);
    shield.wiring.collider = &shell.addComponent<BoxCollider>();
    // The side is the full diameter, so the box encloses a sphere of the shield's radius. It is
    // given in the art's units, because the body's scale enlarges the collider along with the
    // mesh.
    shield.wiring.collider->size = Vector3(2 * ShipArt::kShieldRadius);
    controller.wiring.shieldObject = &shell;
    controller.wiring.shield = &shield;
}

// Hangs from the banked hull, not from the upright body as the other parts do, so the flame stays
// at its mount when the model leans.
void afterBurner(Scene& scene, GameObject& hull, PlayerController& controller) {
    GameObject& flame = child(scene, hull, "AfterBurner", ShipArt::mounts().flame);
    model(flame, ShipPart::Flame);
    ParticleSystem& trail = flame.addComponent<ParticleSystem>();
    art::ParticleArt::apply(trail, art::ParticleEffect::EngineTrail);
    // Scaling works on the values the preset has just set, so it has to follow apply.
    scaleParticles(trail, layout::kShipScale / layout::kArtShipLength);
    flame.setActive(false);
    controller.wiring.afterBurner = &flame;
}

void shipLaser(Scene& scene, GameObject& body, PlayerController& controller) {
    GameObject& beam = child(scene, body, "Laser", ShipArt::mounts().muzzle);
    // The body's scale multiplies the beam's, so dividing by kShipScale leaves a beam kLaserLength
    // long in the world. Only z is stretched; the beam's drawn thickness follows the ship's size.
    beam.transform().setLocalScale({1, 1, layout::kLaserLength / layout::kShipScale});
    model(beam, ShipPart::LaserBeam);
    BoxCollider& volume = beam.addComponent<BoxCollider>();
    volume.isTrigger = true;
    // The beam's reach across stays the same in the world whatever size the ship is drawn at.
    volume.size = {layout::kLaserWidth / layout::kShipScale, layout::kLaserWidth / layout::kShipScale, 1};
    // Shifted half a unit forward, the one-unit box runs from 0 at the muzzle to 1 along z. The
    // object's z scale then stretches it with the beam, so the hit volume keeps up with
    // kLaserLength.
    volume.center = {0, 0, 0.5f};
    // The sources come before the laser: components are enabled in order, and the laser plays
    // them as it is enabled.
    AudioSource& hum = beam.addComponent<AudioSource>();
    hum.clip = clip("laser_beam");
    hum.loop = true;
    hum.volume = 0.6f;
    AudioSource& charge = beam.addComponent<AudioSource>();
    charge.clip = clip("laser_charge");
    charge.volume = 0.5f;
    Laser& laser = beam.addComponent<Laser>();
    laser.wiring.laser = &hum;
    laser.wiring.loader = &charge;
    beam.setActive(false);
    controller.wiring.laser = &beam;
}

void poisonCloud(Scene& scene, GameObject& body, PlayerController& controller) {
    GameObject& poison = child(scene, body, "Poison");
    ParticleSystem& fumes = poison.addComponent<ParticleSystem>();
    art::ParticleArt::apply(fumes, art::ParticleEffect::PoisonCloud);
    scaleParticles(fumes, layout::kShipScale / layout::kArtShipLength);
    poison.setActive(false);
    controller.wiring.poisonEffect = &poison;
}

// Builds three levels: ShipBase holds the place, Ship the tag, physics, weapons and scale, and
// Model the visible hull with its lean. With the lean on the innermost level, the colliders and
// the muzzle are not tilted by it.
void ship(Scene& scene, const Hud& hud) {
    GameObject& base = scene.createObject("ShipBase");
    base.transform().setPosition(layout::kShipBase);

    GameObject& body = child(scene, base, "Ship", {0, layout::kShipStartHeight, 0});
    body.setTag("Player");
    // A quarter turn about the vertical makes local z, the way the laser beam reaches, point along
    // world x, the axis on which the formations are placed at kSpawnX.
    body.transform().setRotation(math::euler(0, 90, 0));
    body.transform().setLocalScale(Vector3(layout::kShipScale));
    PlayerController& controller = body.addComponent<PlayerController>();
    // The model banks towards the camera inside the upright body, so the player sees the ship's
    // top and wings instead of a thin side view, whatever heading the weapons give the body.
    GameObject& hull = child(scene, body, "Model");
    hull.transform().setLocalRotation(math::euler(0, 0, layout::kShipBank));
    controller.wiring.meshRenderer = &model(hull, ShipPart::Body);
    body.addComponent<Rigidbody>().isKinematic = true;
    body.addComponent<BoxCollider>().size = {2.4f, 0.8f, 2.2f};
    controller.wiring.audioSource = &body.addComponent<AudioSource>();
    controller.wiring.audioSource->clip = clip("ship_hit");
    // An empty marker at the same mount as the laser beam, so aiming and the beam share one point.
    controller.wiring.aim = &child(scene, body, "Aim", ShipArt::mounts().muzzle).transform();

    shipShield(scene, body, controller);
    afterBurner(scene, hull, controller);
    shipLaser(scene, body, controller);
    poisonCloud(scene, body, controller);
    controller.wiring.lifeBarPulse = hud.lifeBar;
    controller.wiring.lifeOverlay = hud.lifeOverlay;
    controller.wiring.gameOverPanel = hud.gameOver;
}

// Wave shapes by size, as (x, height) offsets from the spawn line; several of each size.
const std::vector<std::vector<Vector2>> kFormations = {
    {{0, 112}},
    {{0, 118}},
    {{0, 108}},
    {{0, 123}},
    {{0, 109}, {0, 119}},
    {{0, 112}, {6, 122}},
    {{0, 106}, {6, 115}},
    {{0, 116}, {5, 124}},
    {{0, 108}, {0, 116}, {0, 124}},
    {{0, 114}, {5, 107}, {5, 121}},
    {{0, 106}, {5, 113}, {10, 120}},
    {{0, 108}, {0, 120}, {6, 108}, {6, 120}},
    {{0, 106}, {0, 112}, {0, 118}, {0, 124}},
    {{0, 114}, {5, 107}, {5, 121}, {10, 114}},
    {{0, 114}, {5, 108}, {5, 120}, {10, 104}, {10, 124}},
    {{0, 106}, {0, 111}, {0, 116}, {0, 121}, {0, 126}},
    {{0, 110}, {0, 120}, {6, 115}, {12, 108}, {12, 122}},
};

// Turns each shape above into an object with one child for each spawn point. The seventeen shapes
// give Formation0 to Formation16; a new row in the table is enough to add another.
void waves(Scene& scene) {
    GameObject& holder = scene.createObject("EnemySpawner");
    holder.addComponent<EnemySpawner>();
    int index = 0;
    for (const auto& shape : kFormations) {
        GameObject& formation =
            scene.createObject("Formation" + std::to_string(index++), &holder.transform());
        // The height stays 0 because the table's heights are already world heights: the point {6,
        // 122} ends up at x = kSpawnX + 6, 122 up.
        formation.transform().setPosition({layout::kSpawnX, 0, 0});
        for (const Vector2& point : shape)
            child(scene, formation, "SpawnPoint", {point.x, point.y, 0});
        // Added last, so the spawn points are already children when the component is created.
        formation.addComponent<Formation>();
    }
}

} // namespace

// Builds the whole scene in one pass. The ship takes the Hud's pointers and placeGameAds gets its
// gameOver panel by reference, so buildHud has to come before both and must supply a panel that is
// not null.
void buildGameScene(Scene& scene) {
    // Creation order matters where creation hooks look things up: the camera, the canvas and the
    // power-up bars exist before the pools copy enemies that find them.
    camera(scene);
    lights(scene);
    sky(scene);
    const Hud hud = buildHud(scene);
    rings(scene);
    ship(scene, hud);
    placeGameAds(scene, *hud.gameOver);
    buildPools(scene);
    waves(scene);
    scene.createObject("PlanetInstancer").addComponent<PlanetInstancer>();
    addReminder(scene);
    addLensFlares(scene);
}

} // namespace ob::scenes
