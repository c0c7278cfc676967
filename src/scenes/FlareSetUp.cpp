#include "scenes/FlareSetUp.h"

#include "art/FlareArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "game/flares/LensFlareAsset.h"
#include "game/flares/LensFlareController.h"
#include "game/flares/LensFlareElementAsset.h"
#include "game/flares/LensFlareLightOverrides.h"
#include "game/flares/LensFlareObject.h"
#include "game/menus/Settings.h"
#include "scenes/GameLayout.h"

#include <memory>

namespace ob::scenes {

namespace {

using art::FlareArt;
using art::FlareElement;
using game::LensFlareElementAsset;
using game::LensFlareElementType;

constexpr float kSunDistance = 1500; // in front of the stars, far beyond every ship
constexpr float kSunRadius = 40;

std::shared_ptr<const LensFlareElementAsset> element(LensFlareElementType type, FlareElement picture,
                                                     float distance, float size, Color tint,
                                                     float aspectRatio = 1, float rotation = 0,
                                                     bool towardsCentre = false) {
    auto e = std::make_shared<LensFlareElementAsset>();
    e->objectName = std::string(FlareArt::name(picture));
    e->type = type;
    e->sprite = FlareArt::sprite(picture);
    e->distance = distance;
    e->size = size;
    e->tint = tint;
    e->colorAdd = Color(0, 0, 0, 0);
    e->aspectRatio = aspectRatio;
    e->rotation = rotation;
    e->rotateTowardsLensCenter = towardsCentre;
    return e;
}

// A warm sun: a glow, rays and a long thin streak on the light, a faint halo round it, and
// coloured ghosts strung through the centre of the screen to the far side.
std::shared_ptr<const game::LensFlareAsset> sunFlare() {
    using Type = LensFlareElementType;
    auto flare = std::make_shared<game::LensFlareAsset>();
    flare->objectName = "Sun Flare";
    flare->range = 4000;
    flare->scaleFalloff = game::FloatCurve{{0, 0}, {0.5f, 0.85f}, {1, 1}};
    flare->intensityFalloff = game::FloatCurve{{0, 0}, {0.5f, 0.9f}, {1, 1}};
    flare->elements = {
        element(Type::glow, FlareElement::Glow, 1, 3.2f, {1, 0.86f, 0.62f, 0.85f}),
        element(Type::starburst, FlareElement::Starburst, 1, 3.6f, {1, 0.93f, 0.8f, 0.55f}, 1, 12),
        element(Type::streak, FlareElement::Streak, 1, 1.1f, {0.7f, 0.82f, 1, 0.45f}, 7),
        element(Type::generic, FlareElement::Halo, 1, 5.5f, {1, 0.78f, 0.55f, 0.12f}),
        element(Type::ghost, FlareElement::Ghost, 0.55f, 0.55f, {0.45f, 1, 0.6f, 0.22f}, 1, 0, true),
        element(Type::ghost, FlareElement::Glow, 0.25f, 0.9f, {0.4f, 0.6f, 1, 0.16f}),
        element(Type::ghost, FlareElement::Ghost, -0.2f, 0.4f, {1, 0.6f, 0.3f, 0.25f}, 1, 0, true),
        element(Type::ghost, FlareElement::Ghost, -0.55f, 1.2f, {0.75f, 0.45f, 1, 0.14f}, 1, 0, true),
        element(Type::generic, FlareElement::Halo, -0.95f, 1.9f, {0.5f, 0.8f, 1, 0.1f}),
    };
    return flare;
}

} // namespace

void makeSunFlare(GameObject& sun) {
    // Up and to the left of where the camera looks at the ship from its home.
    const Vector3 target = layout::kShipBase + Vector3(0, layout::kShipStartHeight, 0);
    const Quaternion view = math::lookRotation(target - layout::kCameraHome);
    const Vector3 towardsSun = math::normalized(view * Vector3(-0.3f, 0.2f, 1));
    sun.transform().setPosition(layout::kCameraHome + towardsSun * kSunDistance);
    sun.addComponent<SphereCollider>().radius = kSunRadius;
}

void makeNoFlare(GameObject& light) {
    light.addComponent<game::LensFlareLightOverrides>().tuning.noLensFlare = true;
}

void addLensFlares(Scene& scene) {
    GameObject& holder = scene.createObject("LensFlareCtrl");
    game::LensFlareController& ctrl = holder.addComponent<game::LensFlareController>();
    ctrl.wiring.masterFlare = sunFlare();
    ctrl.wiring.flareMaterial = std::make_shared<Material>(ShaderKind::Additive);
    if (GameObject* camera = scene.findWithTag("MainCamera"))
        ctrl.wiring.camera = camera->getComponent<Camera>();
    // Under the interface: the flares light the scene, never the buttons.
    scene.createObject("Flare Canvas", &holder.transform()).addComponent<Canvas>().sortOrder = -1;
    // The graphics switch turns every flare off, not only the one made last.
    if (game::Settings* settings = scene.findComponent<game::Settings>())
        settings->addGraphicsListener([](bool high) { game::LensFlareObject::setAllFlaresActive(high); });
}

} // namespace ob::scenes
