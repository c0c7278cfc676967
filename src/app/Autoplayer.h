// Plays the game by itself for soak runs and demos: it chooses a difficulty on the splash, presses
// start, closes the first-time panels, holds fire, steers toward the enemy it is fighting, picks
// the next planet to restore in the menu, watches or skips the sponsor card, asks for a new round
// on fresh progress once every planet is restored (so a long soak keeps fighting), and keeps the
// numbers for a summary line; in play it flies into the power-ups drifting along its lane and
// sweeps the lane with the laser. It presses the same keys a player would, so the whole game runs
// as in play.
#pragma once

#include "app/PickupTally.h"
#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "game/saved/Difficulty.h"
#include "game/view/AutoplayView.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ob {
class Component;
class SponsorCard;
} // namespace ob

namespace ob::app {

class Autoplayer : public EngineSystem {
public:
    struct Summary {
        double seconds = 0;
        int kills = 0;
        int livesLost = 0;
        int games = 0;
        int adsShown = 0;
        int adsFinished = 0;
        int adsSkipped = 0;
        std::string planet;
        float progress = 0;
        int warnings = 0;
        int errors = 0;
        std::map<std::string, int> scenes; // scene name: times it was loaded
        int planetsUnlocked = 0;
        // Each planet restored, with the minutes of play it took.
        std::vector<std::pair<std::string, double>> restored;
        int rounds = 1; // rounds begun on fresh progress, the first included
    };

    // The difficulty chosen on the splash.
    void setDifficulty(game::Difficulty difficulty) { difficulty_ = difficulty; }

    // Keys are set at the end of a frame, so the next frame's interface sees them.
    void frameEnd() override;
    void sceneLoaded(Scene& scene) override;
    void sceneUnloaded() override;

    void countLog(bool warning, bool error) {
        summary_.warnings += warning;
        summary_.errors += error;
    }
    const Summary& summary() const { return summary_; }
    std::string summaryLine() const;

    // True once, when the menu shows every planet restored: the app then gives the game fresh
    // progress and calls beginRound().
    bool takeRoundOver();
    void beginRound();

private:
    void press(Key key, bool& held, bool want);
    // True while a sponsor card is open: it is watched to the end when it unlocks a planet and
    // skipped at game over, and nothing else is pressed meanwhile.
    bool watchSponsorCard();
    // One press of `key` (down this frame, up the next), at most one every few frames.
    void tap(Key key);
    // Lets go of the key tap() pressed; false when none was held.
    bool releaseTap();
    // The key to press now on the splash or in the menu, or Key::Unknown.
    Key splashKey() const;
    Key menuKey() const;
    bool everyPlanetRestored() const;
    void steer();
    void track();
    void trackUnlocks();
    void timePlanet(const game::AutoplayView::Planet& planet);

    Summary summary_;
    game::Difficulty difficulty_ = game::Difficulty::Easy;
    Key heldKey_ = Key::Unknown;
    game::AutoplayView view_;
    std::vector<bool> unlocked_;
    bool enterHeld_ = false;
    bool upHeld_ = false;
    bool downHeld_ = false;
    bool fireHeld_ = false;
    bool laserHeld_ = false;
    bool laserResting_ = false;
    bool escapeHeld_ = false;
    const SponsorCard* card_ = nullptr;
    Key cardKey_ = Key::Unknown; // the key pressed on the open card, Unknown for none yet
    int waitFrames_ = 0;
    const Component* planet_ = nullptr;
    int planetProgress_ = 0;
    const Component* hearts_ = nullptr;
    int lives_ = 0;
    PickupTally pickups_;
    // Seconds spent on the planet being played, across its scenes, until it is restored.
    std::string timedPlanet_;
    double planetSeconds_ = 0;
    bool planetDone_ = false;
    bool roundOver_ = false;
};

} // namespace ob::app
