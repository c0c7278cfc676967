// The loadable templates of the game: the planets (by name), "LevelComplete", and the hint placed
// at the first plant that grows back.
#pragma once

#include "game/text/TextId.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ob {
class GameObject;
class Scene;
class Template;
} // namespace ob

namespace ob::scenes {

struct PlanetDefinition {
    std::string_view name;
    int look; // art::PlanetLook
    int natureObjects; // 60..200
    game::TextId title; // shown to the player
};

const std::vector<PlanetDefinition>& planets();
// The seed every planet's surface is made with, wherever the planet is drawn.
inline constexpr std::uint32_t kPlanetSeed = 7;
// Registers every planet template and "LevelComplete" with the resource registry.
void registerPlanetTemplates();
// The planet's surface and nature without the game's components (radius layout::kPlanetRadius),
// for the planet menu.
GameObject& buildMenuPlanet(Scene& scene, const PlanetDefinition& definition);
// The hint of the first growth, a template of the scene.
const Template& natureHintTemplate(Scene& scene);

} // namespace ob::scenes
