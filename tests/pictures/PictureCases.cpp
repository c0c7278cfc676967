/*
 * Lists the looks to be drawn, each joining a starting state, timed key taps and a moment to wait
 * for. The saved-data functions write the state a run starts from. The moment functions are then
 * asked at the end of each frame until one holds, and the picture is due a set number of simulated
 * seconds later. They are asked from the first frame on, so they answer false while the object
 * they look at does not exist. The list is built once and shared.
 */
#include "pictures/PictureCases.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/menus/Settings.h"
#include "game/menus/SplashScreen.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayerController.h"
#include "game/powerups/NuclearBomb.h"
#include "game/powerups/PowerUpSlider.h"
#include "game/saved/SavedKeys.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/SponsorCard.h"
#include "platform/ads/SponsorCardService.h"
#include "scenes/PlanetTemplates.h"

#include <algorithm>
#include <cmath>

namespace ob::test {

namespace {

using namespace ob::game;

// The Game scene opens from black over five seconds.
constexpr double kFadedIn = 5.5;

// --- moments --------------------------------------------------------------------------------

bool fromTheStart(const Scene&) {
    // Holds as soon as there is a scene, so the delay in the script is counted from the start of
    // the run.
    return true;
}

bool difficultyAsked(const Scene& scene) {
    const SplashScreen* splash = scene.findComponent<SplashScreen>();
    return splash && splash->wiring.difficultyChoice && splash->wiring.difficultyChoice->activeInHierarchy();
}

// Whether any live component of kind T in the scene passes `test`.
template <class T, class Test> bool anyLive(const Scene& scene, Test test) {
    // The components are collected afresh at each call, so no pointer is kept from one frame to
    // the next. With none in the scene the answer is false.
    std::vector<T*> found;
    scene.findComponents(found);
    return std::any_of(found.begin(), found.end(), [&test](const T* component) { return test(*component); });
}

bool barRunning(const Scene& scene) {
    return anyLive<PowerUpSlider>(scene, [](const PowerUpSlider& bar) { return bar.active(); });
}

bool shipHurt(const Scene&) {
    const PlayerController* ship = PlayerController::Instance;
    // Health is a share from 0 to 1 here, and exactly half does not count. The ship must be alive
    // and in a game, so that a destroyed one with no health left is not taken for a damaged one.
    return ship && ship->inGame() && ship->alive() && ship->healthPercent() < 0.5f;
}

bool panelShown(const Scene&) {
    const ObjectsInformation* panels = ObjectsInformation::Instance;
    if (!panels) return false;
    // A panel has to be both marked visible and active; either alone is not enough. One such panel
    // settles it.
    for (const Positioned* panel : panels->hintPanels())
        if (panel->visible && panel->gameObject().activeInHierarchy()) return true;
    return false;
}

bool bombGoingOff(const Scene& scene) {
    return anyLive<NuclearBomb>(scene, [](const NuclearBomb& bomb) { return bomb.detonating(); });
}

bool gameOverShown(const Scene&) {
    const PlayerController* ship = PlayerController::Instance;
    // The panel is reached through the ship's wiring, so without a ship this cannot hold.
    return ship && ship->wiring.gameOverPanel && ship->wiring.gameOverPanel->activeInHierarchy();
}

bool settingsOpen(const Scene&) {
    return Settings::Instance && Settings::Instance->settingsOpen();
}

bool planetRestored(const Scene&) {
    // Despite the name, the progress is compared as a share: 1 is the whole planet, not one per
    // cent.
    return PlanetController::Instance && PlanetController::Instance->percentProgress() >= 1;
}

// Builds a moment for one kind of card. The returned function keeps only a view of the name, so
// the characters must live as long as the case list; the string literals passed below do.
std::function<bool(const Scene&)> cardOpen(std::string_view placement) {
    return [placement](const Scene&) {
        // The cast gives null when some other advertising service is running, and then the moment
        // simply never comes.
        const auto* service = dynamic_cast<const SponsorCardService*>(&Advertising::service());
        const SponsorCard* card = service ? service->openCard() : nullptr;
        // The placement is compared too, so that a card opened for another purpose does not set
        // off the picture.
        return card && card->placement() == placement;
    };
}

// --- saved data -----------------------------------------------------------------------------

// Every first-time panel seen already, so that none slides over the look.
void panelsSeen() {
    for (const IntKey& flag : keys::informationFlags)
        save(flag, 1);
}

// A planet restored to this share of its nature, less `missing` plants, as play would have saved it.
void planetAt(std::string_view name, double share, int missing = 0) {
    // A name that matches no planet writes nothing and gives no error, so a misspelt one leaves
    // the run starting from an untouched planet.
    for (const scenes::PlanetDefinition& planet : scenes::planets())
        if (planet.name == name) {
            // Rounds to whole plants, halves away from zero, before taking off the missing ones:
            // half of 45 is 22.5, so 23 are grown. A share of 1 with one missing gives 44.
            const int grown = static_cast<int>(std::lround(share * planet.natureObjects)) - missing;
            savePlanetProgress(name, grown);
            // Worked out from the rounded count and not from `share`, so that the two saved values
            // agree: 23 of 45 is saved as 0.511, not 0.5.
            savePlanetPercent(name, static_cast<float>(grown) / static_cast<float>(planet.natureObjects));
        }
}

// The first planet restored, the second half way, the third still locked.
void menuHalfWay() {
    planetAt(keys::kStartingPlanet, 1);
    // No progress is written for the third planet, as a planet only half restored is what keeps it
    // locked in this look.
    planetAt("planetice", 0.5);
}

// The ship waits on Legendary without firing until its last life is gone.
void legendaryWithoutPanels() {
    panelsSeen();
    save(keys::difficulty, Difficulty::Legendary);
}

std::vector<PictureCase> makeCases() {
    // Shared by the cases that start a game by hand. Enter waits until the scene has faded in.
    const PictureScript::Tap startGame{kFadedIn, Key::Enter};
    // Members must be named in the order PictureCase declares them, as C++20 asks, and those left
    // out keep their defaults. A script gives the taps, then the moment, then the seconds from the
    // moment to the picture.
    return {
        {.name = "splash_difficulty",
         .shows = "the splash with the difficulty choice over the loading bar",
         .momentText = "the difficulty is asked",
         .script = {{}, difficultyAsked, 1.0},
         .limit = 20},
        {.name = "game_start",
         .shows = "the Game scene before the first game: planet, ship, start button, HUD",
         .momentText = "the Game scene has faded in",
         .scene = "Game",
         .script = {{}, fromTheStart, kFadedIn},
         .limit = 10},
        {.name = "play_bars",
         .shows = "play with a power-up's timer bar running",
         .momentText = "a power-up bar runs",
         .seed = 42,
         .autoplay = true,
         .difficulty = game::Difficulty::Easy,
         .script = {{}, barRunning, 2.0},
         .limit = 300},
        {.name = "ship_damaged",
         .shows = "play a second after the ship fell below half health: the light red tint",
         .momentText = "the ship is below half health",
         .seed = 42,
         .autoplay = true,
         .difficulty = game::Difficulty::Easy,
         .script = {{}, shipHurt, 1.0},
         .limit = 300,
         .weighTint = true},
        {.name = "first_panel",
         .shows = "the first enemy's information panel over the slowed game",
         .momentText = "an information panel is shown",
         .scene = "Game",
         .script = {{startGame}, panelShown, 1.5},
         .limit = 120},
        {.name = "bomb_blast",
         .shows = "the nuclear bomb's blast in slow motion",
         .momentText = "a bomb goes off",
         .scene = "Game",
         .seed = 2,
         .autoplay = true,
         .savedData =
             [] {
                 panelsSeen();
                 // The saved share, the seed and the autoplayer's play together shape the run that
                 // leads to the blast, so a change to one of them can move the moment or alter the
                 // picture.
                 planetAt(keys::kStartingPlanet, 0.55);
             },
         .script = {{}, bombGoingOff, 0.5},
         .limit = 900},
        {.name = "game_over",
         .shows = "game over: its title and the start button back, before the advertisement",
         .momentText = "the game is over",
         .scene = "Game",
         .savedData = legendaryWithoutPanels,
         .script = {{startGame}, gameOverShown, 1.5},
         .limit = 900},
        {.name = "game_over_card",
         .shows = "the advertisement card shown three seconds after game over, counting down",
         .momentText = "the game-over advertisement is open",
         .scene = "Game",
         .savedData = legendaryWithoutPanels,
         .script = {{startGame}, cardOpen("video"), 1.0},
         .limit = 900},
        {.name = "settings_en",
         .shows = "the settings panel open over the Game scene, in English",
         .momentText = "the settings are open",
         .scene = "Game",
         .script = {{{kFadedIn, Key::Escape}}, settingsOpen, 1.5},
         .limit = 10},
        {.name = "settings_de",
         .shows = "the settings panel open over the Game scene, in German",
         .momentText = "the settings are open",
         .scene = "Game",
         .language = "de",
         .script = {{{kFadedIn, Key::Escape}}, settingsOpen, 1.5},
         .limit = 10},
        {.name = "menu_planets",
         .shows =
             "the planet menu: the half-grown second planet between the restored first and the locked third",
         .momentText = "the menu has faded in",
         .scene = "Main Menu",
         .savedData = menuHalfWay,
         .script = {{}, fromTheStart, 3.0},
         .limit = 10},
        {.name = "menu_fireworks",
         .shows = "the restored first planet chosen in the menu, under its fireworks",
         .momentText = "the first planet is chosen",
         .scene = "Main Menu",
         .savedData = menuHalfWay,
         .script = {{{1.0, Key::Left}}, fromTheStart, 4.0},
         .limit = 10},
        {.name = "sponsor_card",
         .shows = "the sponsor card that unlocks the third planet, counting down",
         .momentText = "the sponsor card is open",
         .scene = "Main Menu",
         .savedData =
             [] {
                 planetAt(keys::kStartingPlanet, 1);
                 // The second planet is complete here, unlike in menuHalfWay(), so that Enter
                 // leads to the card for the third.
                 planetAt("planetice", 1);
             },
         .script = {{{2.0, Key::Enter}}, cardOpen("rewardedVideo"), 1.5},
         .limit = 10},
        {.name = "planet_restored",
         .shows =
             "ten seconds after the last kill restored the planet: fireworks as the screen fades to white",
         .momentText = "the planet is restored",
         .scene = "Game",
         .autoplay = true,
         .savedData =
             [] {
                 panelsSeen();
                 // One plant short of full. With nothing missing, planetRestored() could hold from
                 // the start and the picture would not follow a last kill; with more missing, the
                 // autoplayer would need longer within the 120 seconds.
                 planetAt(keys::kStartingPlanet, 1, 1);
             },
         .script = {{}, planetRestored, 10.0},
         .limit = 120},
    };
}

} // namespace

const std::vector<PictureCase>& pictureCases() {
    // Built at the first call, so it is ready even for a caller that runs before main(), as test
    // registration may. The reference stays valid until the program ends.
    static const std::vector<PictureCase> cases = makeCases();
    return cases;
}

} // namespace ob::test
