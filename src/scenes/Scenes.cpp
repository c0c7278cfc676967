#include "scenes/Scenes.h"

#include "art/EnemyArt.h"
#include "art/PlanetArt.h"
#include "art/ShipArt.h"
#include "art/SkyArt.h"
#include "art/SpriteArt.h"
#include "engine/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/SceneNames.h"
#include "scenes/SplashScene.h"

#include <string>

namespace ob::scenes {

namespace {
// Art is built once, on first use; a background load does it ahead of the scene, a step a frame.
std::vector<std::function<void()>> warmUpArt() {
    std::vector<std::function<void()>> steps;
    for (const PlanetDefinition& planet : planets())
        steps.push_back([look = planet.look] { art::PlanetArt::mesh(static_cast<art::PlanetLook>(look), 7); });
    steps.push_back([] {
        for (auto part : art::ShipArt::parts()) art::ShipArt::mesh(part);
        for (auto part : art::EnemyArt::parts()) art::EnemyArt::mesh(part);
        for (auto part : art::SkyArt::parts()) art::SkyArt::mesh(part);
    });
    steps.push_back([] {
        for (auto kind : art::SpriteArt::kinds()) art::SpriteArt::sprite(kind);
        art::SpriteArt::laserGaugeFrames();
    });
    return steps;
}
} // namespace

void registerScenes() {
    registerPlanetTemplates();
    SceneManager::registerScene(std::string(kGameScene), SceneDefinition{buildGameScene, warmUpArt()});
    SceneManager::registerScene(std::string(kMainMenuScene), SceneDefinition{buildMainMenuScene, warmUpArt()});
    SceneManager::registerScene(std::string(kSplashScene), buildSplashScene);
}

} // namespace ob::scenes
