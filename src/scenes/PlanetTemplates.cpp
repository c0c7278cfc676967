#include "scenes/PlanetTemplates.h"

#include "art/NatureArt.h"
#include "art/PlanetArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/enemies/HideInSeconds.h"
#include "game/planet/LevelComplete.h"
#include "game/planet/Nature.h"
#include "game/planet/PlanetController.h"
#include "game/planet/PlanetSurfaceTint.h"
#include "scenes/GameLayout.h"

#include <string>

namespace ob::scenes {

using art::PlanetArt;
using art::PlanetLook;

const std::vector<PlanetDefinition>& planets() {
    static const std::vector<PlanetDefinition> list = {
        {"planetgreen", static_cast<int>(PlanetLook::RockyDesert), 20},
        {"planetice", static_cast<int>(PlanetLook::Icy), 24},
        {"planetlava", static_cast<int>(PlanetLook::Volcanic), 28},
        {"planetochre", static_cast<int>(PlanetLook::Ochre), 32},
        {"planetmoon", static_cast<int>(PlanetLook::PurpleMoon), 36},
        {"planetcanyon", static_cast<int>(PlanetLook::RustCanyon), 40},
    };
    return list;
}

namespace {

GameObject& buildPlanet(Scene& scene, const PlanetDefinition& definition) {
    const auto look = static_cast<PlanetLook>(definition.look);
    constexpr std::uint32_t kSeed = 7;
    GameObject& root = scene.createObject(std::string(definition.name));
    root.addComponent<game::PlanetController>();

    GameObject& surface = scene.createObject("Surface", &root.transform());
    surface.transform().setLocalScale(Vector3(layout::kPlanetRadius));
    MeshRenderer& ground = surface.addComponent<MeshRenderer>(PlanetArt::mesh(look, kSeed), PlanetArt::material(0));
    surface.addComponent<SphereCollider>().radius = PlanetArt::kRadius;
    root.addComponent<game::PlanetSurfaceTint>().surface = &ground;

    const auto spots = PlanetArt::surfaceSpots(look, definition.natureObjects, kSeed);
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        const auto kind = art::NatureArt::kindFor(look, i);
        GameObject& plant = scene.createObject("Nature" + std::to_string(i), &root.transform());
        plant.setTag("Nature");
        plant.transform().setLocalPosition(spots[static_cast<std::size_t>(i)].position * layout::kPlanetRadius);
        plant.transform().setLocalRotation(spots[static_cast<std::size_t>(i)].rotation);
        plant.transform().setLocalScale(Vector3(4.5f + static_cast<float>(i % 4)));
        plant.addComponent<MeshRenderer>(art::NatureArt::mesh(kind, static_cast<std::uint32_t>(i)),
                                         art::NatureArt::material(kind));
        plant.addComponent<game::Nature>();
    }
    return root;
}

} // namespace

void registerPlanetTemplates() {
    for (const PlanetDefinition& definition : planets())
        Resources::registerTemplate(std::string(definition.name),
                                    [definition](Scene& scene) -> GameObject& { return buildPlanet(scene, definition); });
    Resources::registerTemplate("LevelComplete", [](Scene& scene) -> GameObject& {
        GameObject& root = scene.createObject("LevelComplete");
        root.addComponent<game::LevelComplete>();
        return root;
    });
}

const Template& natureHintTemplate(Scene& scene) {
    return scene.addTemplate("GrowNatureHint", [](Scene& s) -> GameObject& {
        GameObject& root = s.createObject("GrowNatureHint");
        GameObject& words = s.createObject("Text", &root.transform());
        words.transform().setLocalPosition({0, 14, 0});
        WorldText& text = words.addComponent<WorldText>("Nature grows back!");
        text.size = 3.5f;
        text.color = Color(0.6f, 1, 0.6f, 1);
        root.addComponent<game::HideInSeconds>();
        return root;
    });
}

} // namespace ob::scenes
