#include "scenes/PlanetTemplates.h"

#include "art/NatureArt.h"
#include "art/PlanetArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/planet/LevelComplete.h"
#include "game/planet/Nature.h"
#include "game/planet/PlanetController.h"
#include "game/planet/PlanetSurfaceTint.h"
#include "game/text/SlowMotionLabel.h"
#include "game/text/Texts.h"
#include "scenes/Fireworks.h"
#include "scenes/GameLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ob::scenes {

using art::PlanetArt;
using art::PlanetLook;

const std::vector<PlanetDefinition>& planets() {
    static const std::vector<PlanetDefinition> list = {
        {"planetgreen", static_cast<int>(PlanetLook::RockyDesert), 120, game::TextId::PlanetVerdant},
        {"planetice", static_cast<int>(PlanetLook::Icy), 135, game::TextId::PlanetFrost},
        {"planetlava", static_cast<int>(PlanetLook::Volcanic), 155, game::TextId::PlanetEmber},
        {"planetochre", static_cast<int>(PlanetLook::Ochre), 170, game::TextId::PlanetOchreDunes},
        {"planetmoon", static_cast<int>(PlanetLook::PurpleMoon), 185, game::TextId::PlanetVioletMoon},
        {"planetcanyon", static_cast<int>(PlanetLook::RustCanyon), 200, game::TextId::PlanetRustCanyon},
    };
    return list;
}

namespace {

constexpr std::uint32_t kSeed = kPlanetSeed;

// Heights in world units, and the scale that makes a nature mesh that tall.
float scaleFor(const Mesh& mesh, float height) {
    return height / std::max(mesh.bounds().max.y, 0.5f);
}

// Two smaller plants beside a nature object, on the ground around it and under it in the
// hierarchy, so they grow, show and hide with it: from the camera only a handful of the planet's
// objects face it at once, and each is a small grove rather than a lone plant.
void companions(Scene& scene, GameObject& plant, PlanetLook look, const art::SurfaceSpot& spot, int index,
                float height) {
    const float parentScale = plant.transform().localScale().x;
    const Quaternion toPlant = glm::conjugate(spot.rotation);
    Vector3 across =
        glm::normalize(glm::cross(spot.up, std::abs(spot.up.y) < 0.9f ? math::kUp : math::kRight));
    const Vector3 other = glm::cross(spot.up, across);
    for (int k = 0; k < 2; ++k) {
        const float around =
            (73.f * static_cast<float>(index) + 150.f * static_cast<float>(k)) * math::kDegToRad;
        const float away = (0.55f + 0.2f * static_cast<float>(k)) * height / layout::kPlanetRadius;
        const Vector3 direction =
            spot.up + (across * std::cos(around) + other * std::sin(around)) * std::tan(away);
        const art::SurfaceSpot beside =
            PlanetArt::spotAt(look, direction, kSeed, 97.f * static_cast<float>(index + k));
        const auto kind = art::NatureArt::kindFor(look, index + 2 + 3 * k);
        const auto mesh = art::NatureArt::mesh(kind, static_cast<std::uint32_t>(100 + 2 * index + k));
        GameObject& buddy = scene.createObject("Companion", &plant.transform());
        buddy.transform().setLocalPosition(
            toPlant * ((beside.position - spot.position) * layout::kPlanetRadius) / parentScale);
        buddy.transform().setLocalRotation(toPlant * beside.rotation);
        const float size = height * (0.6f - 0.12f * static_cast<float>(k));
        buddy.transform().setLocalScale(Vector3(scaleFor(*mesh, size) / parentScale));
        buddy.addComponent<MeshRenderer>(mesh, art::NatureArt::material(kind));
    }
}

// The game's planet carries its controller and turns green with its progress; the menu's copy
// is the same planet and nature, to which the menu adds its own parts.
GameObject& buildPlanet(Scene& scene, const PlanetDefinition& definition, bool forGame) {
    const auto look = static_cast<PlanetLook>(definition.look);
    GameObject& root = scene.createObject(std::string(definition.name));
    if (forGame) root.addComponent<game::PlanetController>();

    GameObject& surface = scene.createObject("Surface", &root.transform());
    surface.transform().setLocalScale(Vector3(layout::kPlanetRadius));
    MeshRenderer& ground =
        surface.addComponent<MeshRenderer>(PlanetArt::mesh(look, kSeed), PlanetArt::material(0));
    if (forGame) {
        surface.addComponent<SphereCollider>().radius = PlanetArt::kRadius;
        root.addComponent<game::PlanetSurfaceTint>().wiring.surface = &ground;
    }

    const auto spots = PlanetArt::surfaceSpots(look, definition.natureObjects, kSeed);
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        const art::SurfaceSpot& spot = spots[static_cast<std::size_t>(i)];
        const auto kind = art::NatureArt::kindFor(look, i);
        GameObject& plant = scene.createObject("Nature" + std::to_string(i), &root.transform());
        plant.setTag("Nature");
        plant.transform().setLocalPosition(spot.position * layout::kPlanetRadius);
        plant.transform().setLocalRotation(spot.rotation);
        // Every kind grows to a height that reads from the camera, a flower as tall as a tree.
        const auto mesh = art::NatureArt::mesh(kind, static_cast<std::uint32_t>(i));
        const float height = layout::kNatureHeight + layout::kNatureHeightStep * static_cast<float>(i % 4);
        plant.transform().setLocalScale(Vector3(scaleFor(*mesh, height)));
        plant.addComponent<MeshRenderer>(mesh, art::NatureArt::material(kind));
        companions(scene, plant, look, spot, i, height);
        plant.addComponent<game::Nature>();
    }
    return root;
}

} // namespace

// The firework preset is made at the ship's art scale; over the planet it reads at three times that.
constexpr float kFireworkScale = 3;

void registerPlanetTemplates() {
    for (const PlanetDefinition& definition : planets())
        Resources::registerTemplate(std::string(definition.name), [definition](Scene& scene) -> GameObject& {
            return buildPlanet(scene, definition, true);
        });
    Resources::registerTemplate("LevelComplete", [](Scene& scene) -> GameObject& {
        GameObject& root = scene.createObject("LevelComplete");
        root.addComponent<game::LevelComplete>();
        // Fireworks over the restored planet while the screen fades to white.
        const Quaternion up = math::euler({-90, 0, 0});
        const float hues[] = {0.0f, 0.12f, 0.33f, 0.55f, 0.8f};
        for (int i = 0; i < 5; ++i)
            firework(scene, &root.transform(),
                     {-40.f + 20.f * static_cast<float>(i), layout::kPlanetRadius + 6, 10}, up, hues[i],
                     kFireworkScale);
        return root;
    });
}

GameObject& buildMenuPlanet(Scene& scene, const PlanetDefinition& definition) {
    return buildPlanet(scene, definition, false);
}

const Template& natureHintTemplate(Scene& scene) {
    return scene.addTemplate("GrowNatureHint", [](Scene& s) -> GameObject& {
        GameObject& root = s.createObject("GrowNatureHint");
        GameObject& words = s.createObject("Text", &root.transform());
        words.transform().setLocalPosition({0, 14, 0});
        WorldText& text =
            words.addComponent<WorldText>(game::Texts::get(game::TextId::NatureGrowsBack, Language::English));
        text.size = 3.5f;
        text.color = Color(0.6f, 1, 0.6f, 1);
        // The hint holds the game slow while the camera looks at the first plant, then shrinks away.
        auto& indicator = root.addComponent<game::SlowMotionLabel>();
        indicator.wiring.text = &text;
        indicator.tuning.texts = game::Texts::inEveryLanguage(game::TextId::NatureGrowsBack);
        return root;
    });
}

} // namespace ob::scenes
