#include "pictures/PictureCases.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/menus/Settings.h"
#include "game/menus/SplashScreen.h"
#include "game/planet/PlanetController.h"
#include "game/planet/SavedKeys.h"
#include "game/player/PlayerController.h"
#include "game/powerups/NuclearBomb.h"
#include "game/powerups/ObjectsInformation.h"
#include "game/powerups/Positioned.h"
#include "game/powerups/PowerUpSlider.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/SponsorCard.h"
#include "platform/ads/SponsorCardService.h"
#include "scenes/PlanetTemplates.h"

#include <cmath>

namespace ob::test {

namespace {

using namespace ob::game;

constexpr int kEasy = 0;
constexpr int kLegendary = 2;
// The Game scene opens from black over five seconds.
constexpr double kFadedIn = 5.5;

// --- moments --------------------------------------------------------------------------------

bool fromTheStart(const Scene&) {
    return true;
}

bool difficultyAsked(const Scene& scene) {
    const SplashScreen* splash = scene.findComponent<SplashScreen>();
    return splash && splash->selectDificulty && splash->selectDificulty->activeInHierarchy();
}

bool barRunning(const Scene& scene) {
    std::vector<PowerUpSlider*> bars;
    scene.findComponents(bars);
    for (const PowerUpSlider* bar : bars)
        if (bar->active) return true;
    return false;
}

bool shipHurt(const Scene&) {
    const PlayerController* ship = PlayerController::Instance;
    return ship && ship->inGame && ship->alive && ship->healthPercent < 0.5f;
}

bool panelShown(const Scene&) {
    const ObjectsInformation* panels = ObjectsInformation::Instance;
    if (!panels) return false;
    for (const Positioned* panel : panels->ChildList)
        if (panel->visible && panel->gameObject().activeInHierarchy()) return true;
    return false;
}

bool bombGoingOff(const Scene& scene) {
    std::vector<NuclearBomb*> bombs;
    scene.findComponents(bombs);
    for (const NuclearBomb* bomb : bombs)
        if (bomb->activateBomb) return true;
    return false;
}

bool gameOverShown(const Scene&) {
    const PlayerController* ship = PlayerController::Instance;
    return ship && ship->GameOverGO && ship->GameOverGO->activeInHierarchy();
}

bool settingsOpen(const Scene&) {
    return Settings::Instance && Settings::Instance->openendSettings;
}

bool planetRestored(const Scene&) {
    return PlanetController::Instance && PlanetController::Instance->percentProgress >= 1;
}

std::function<bool(const Scene&)> cardOpen(std::string_view placement) {
    return [placement](const Scene&) {
        const auto* service = dynamic_cast<const SponsorCardService*>(&Advertising::service());
        const SponsorCard* card = service ? service->openCard() : nullptr;
        return card && card->placement() == placement;
    };
}

// --- saved data -----------------------------------------------------------------------------

// Every first-time panel seen already, so that none slides over the look.
void panelsSeen() {
    for (const IntKey& flag : keys::informationFlags)
        save(flag, 1);
}

// A planet restored to this share of its nature, as play would have saved it.
void planetAt(std::string_view name, double share) {
    for (const scenes::PlanetDefinition& planet : scenes::planets())
        if (planet.name == name) {
            const int grown = static_cast<int>(std::lround(share * planet.natureObjects));
            savePlanetProgress(name, grown);
            savePlanetPercent(name, static_cast<float>(grown) / static_cast<float>(planet.natureObjects));
        }
}

// The first planet restored, the second half way, the third still locked.
void menuHalfWay() {
    planetAt(keys::kStartingPlanet, 1);
    planetAt("planetice", 0.5);
}

std::vector<PictureCase> makeCases() {
    std::vector<PictureCase> cases;
    auto add = [&cases](std::string name, std::string shows) -> PictureCase& {
        PictureCase& look = cases.emplace_back();
        look.name = std::move(name);
        look.shows = std::move(shows);
        return look;
    };
    {
        PictureCase& look =
            add("splash_difficulty", "the splash with the difficulty choice over the loading bar");
        look.momentText = "the difficulty is asked";
        look.script = {{}, difficultyAsked, 1.0};
        look.limit = 20;
    }
    {
        PictureCase& look =
            add("game_start", "the Game scene before the first game: planet, ship, start button, HUD");
        look.momentText = "the Game scene has faded in";
        look.scene = "Game";
        look.script = {{}, fromTheStart, kFadedIn};
        look.limit = 10;
    }
    {
        PictureCase& look = add("play_bars", "play with a power-up's timer bar running");
        look.momentText = "a power-up bar runs";
        look.seed = 42;
        look.autoplay = true;
        look.difficulty = kEasy;
        look.script = {{}, barRunning, 2.0};
        look.limit = 300;
    }
    {
        PictureCase& look = add("ship_damaged", "play with the ship below half health: the light red tint");
        look.momentText = "the ship is below half health";
        look.seed = 42;
        look.autoplay = true;
        look.difficulty = kEasy;
        look.script = {{}, shipHurt, 1.0};
        look.limit = 300;
        look.weighTint = true;
    }
    {
        PictureCase& look = add("first_panel", "the first enemy's information panel over the slowed game");
        look.momentText = "an information panel is shown";
        look.scene = "Game";
        look.script = {{{kFadedIn, Key::Enter}}, panelShown, 1.5};
        look.limit = 120;
    }
    {
        PictureCase& look = add("bomb_blast", "the nuclear bomb's blast in slow motion");
        look.momentText = "a bomb goes off";
        look.scene = "Game";
        look.seed = 2;
        look.autoplay = true;
        look.savedData = [] {
            panelsSeen();
            planetAt(keys::kStartingPlanet, 0.55);
        };
        look.script = {{}, bombGoingOff, 0.5};
        look.limit = 900;
    }
    // The ship waits on Legendary without firing until its last life is gone.
    auto gameOver = [] {
        panelsSeen();
        save(keys::dificulty, kLegendary);
    };
    {
        PictureCase& look =
            add("game_over", "game over: its title and the start button back, before the advertisement");
        look.momentText = "the game is over";
        look.scene = "Game";
        look.savedData = gameOver;
        look.script = {{{kFadedIn, Key::Enter}}, gameOverShown, 1.5};
        look.limit = 900;
    }
    {
        PictureCase& look = add("game_over_card",
                                "the advertisement card shown three seconds after game over, counting down");
        look.momentText = "the game-over advertisement is open";
        look.scene = "Game";
        look.savedData = gameOver;
        look.script = {{{kFadedIn, Key::Enter}}, cardOpen("video"), 1.0};
        look.limit = 900;
    }
    for (const char* language : {"en", "de"}) {
        PictureCase& look = add(std::string("settings_") + language,
                                std::string("the settings panel open over the Game scene, in ") +
                                    (language == std::string("de") ? "German" : "English"));
        look.momentText = "the settings are open";
        look.scene = "Game";
        look.language = language;
        look.script = {{{kFadedIn, Key::Escape}}, settingsOpen, 1.5};
        look.limit = 10;
    }
    {
        PictureCase& look = add("menu_planets", "the planet menu: the half-grown second planet between the "
                                                "restored first and the locked third");
        look.momentText = "the menu has faded in";
        look.scene = "Main Menu";
        look.savedData = menuHalfWay;
        look.script = {{}, fromTheStart, 3.0};
        look.limit = 10;
    }
    {
        PictureCase& look =
            add("menu_fireworks", "the restored first planet chosen in the menu, under its fireworks");
        look.momentText = "the first planet is chosen";
        look.scene = "Main Menu";
        look.savedData = menuHalfWay;
        look.script = {{{1.0, Key::Left}}, fromTheStart, 4.0};
        look.limit = 10;
    }
    {
        PictureCase& look =
            add("sponsor_card", "the sponsor card that unlocks the third planet, counting down");
        look.momentText = "the sponsor card is open";
        look.scene = "Main Menu";
        look.savedData = [] {
            planetAt(keys::kStartingPlanet, 1);
            planetAt("planetice", 1);
        };
        look.script = {{{2.0, Key::Enter}}, cardOpen("rewardedVideo"), 1.5};
        look.limit = 10;
    }
    {
        PictureCase& look = add("planet_restored",
                                "the last kill restores the planet: fireworks as the screen fades to white");
        look.momentText = "the planet is restored";
        look.scene = "Game";
        look.autoplay = true;
        look.savedData = [] {
            panelsSeen();
            planetAt(keys::kStartingPlanet, 119.0 / 120);
        };
        look.script = {{}, planetRestored, 10.0};
        look.limit = 120;
    }
    return cases;
}

} // namespace

const std::vector<PictureCase>& pictureCases() {
    static const std::vector<PictureCase> cases = makeCases();
    return cases;
}

} // namespace ob::test
