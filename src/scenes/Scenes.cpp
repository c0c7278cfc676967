#include "scenes/Scenes.h"

#include "art/EnemyArt.h"
#include "art/PlanetArt.h"
#include "art/ShipArt.h"
#include "art/SkyArt.h"
#include "art/SpriteArt.h"
#include "engine/core/SceneManager.h"
#include "game/menus/SceneNames.h"
#include "game/saved/SavedKeys.h"
#include "scenes/EnemyLooks.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/SplashScene.h"

#include <algorithm>
#include <string>

namespace ob::scenes {

namespace {
// Art is built once, on first use and kept; a background load does it ahead of the scene, a step
// a frame. The menu shows every planet; a game only the one it is about to load, so the others'
// surfaces are not built (and kept) for nothing.
std::vector<std::function<void()>> warmUpArt(bool everyPlanet) {
    std::vector<std::function<void()>> steps;
    const auto surface = [](int look) {
        art::PlanetArt::mesh(static_cast<art::PlanetLook>(look), kPlanetSeed);
    };
    if (everyPlanet) {
        for (const PlanetDefinition& planet : planets())
            steps.push_back([surface, look = planet.look] { surface(look); });
    } else {
        // Read when the step runs: the choice is saved just before the game is loaded. An unknown
        // name shows the starting planet, as the game itself does.
        steps.push_back([surface] {
            const auto named = [](std::string_view name) {
                const auto& all = planets();
                const auto it = std::find_if(all.begin(), all.end(),
                                             [name](const PlanetDefinition& p) { return p.name == name; });
                return it != all.end() ? &*it : nullptr;
            };
            const PlanetDefinition* chosen = named(game::load(game::keys::planetToLoad));
            if (!chosen) chosen = named(game::keys::kStartingPlanet);
            if (chosen) surface(chosen->look);
        });
    }
    steps.push_back([] {
        for (auto part : art::ShipArt::parts())
            art::ShipArt::mesh(part);
        for (auto part : art::EnemyArt::parts())
            art::EnemyArt::mesh(part);
        for (auto shell : art::EnemyArt::shells())
            art::EnemyArt::mesh(shell);
        for (auto part : art::SkyArt::parts())
            art::SkyArt::mesh(part);
    });
    steps.push_back([] {
        for (auto kind : art::SpriteArt::kinds())
            art::SpriteArt::sprite(kind);
        art::SpriteArt::laserGaugeFrames();
    });
    // The information panels' pictures of the enemy kinds, one a step: each is drawn in software.
    if (!everyPlanet)
        for (auto kind : {game::Enemy::EnemyType::teleporter, game::Enemy::EnemyType::shielder,
                          game::Enemy::EnemyType::exploder, game::Enemy::EnemyType::runner,
                          game::Enemy::EnemyType::generic})
            steps.push_back([kind] { enemyPortrait(kind); });
    return steps;
}
} // namespace

void registerScenes() {
    registerPlanetTemplates();
    SceneManager::registerScene(std::string(game::kGameScene),
                                SceneDefinition{buildGameScene, warmUpArt(false)});
    SceneManager::registerScene(std::string(game::kMainMenuScene),
                                SceneDefinition{buildMainMenuScene, warmUpArt(true)});
    SceneManager::registerScene(std::string(game::kSplashScene), buildSplashScene);
}

} // namespace ob::scenes
