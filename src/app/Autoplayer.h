// Plays the game by itself for soak runs and demos: it presses start, closes the first-time panels,
// holds fire, steers toward the enemy it is fighting, watches or skips the sponsor card, and
// keeps the numbers for a summary line.
// It presses the same keys a player would, so the whole game runs as in play.
#pragma once

#include "engine/core/Engine.h"

#include <string>

namespace ob {
class SponsorCard;
}

namespace ob::game {
class PlanetController;
class PlayerHearths;
} // namespace ob::game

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
    };

    // Keys are set at the end of a frame, so the next frame's interface sees them.
    void frameEnd() override;

    void countLog(bool warning, bool error) {
        summary_.warnings += warning;
        summary_.errors += error;
    }
    const Summary& summary() const { return summary_; }
    std::string summaryLine() const;

private:
    void press(int key, bool& held, bool want);
    // True while a sponsor card is open: it is watched to the end when it unlocks a planet and
    // skipped at game over, and nothing else is pressed meanwhile.
    bool watchSponsorCard();
    void steer();
    void track();

    Summary summary_;
    bool enterHeld_ = false;
    bool upHeld_ = false;
    bool downHeld_ = false;
    bool fireHeld_ = false;
    bool laserHeld_ = false;
    bool escapeHeld_ = false;
    const SponsorCard* card_ = nullptr;
    int cardKey_ = 0; // the key pressed on the open card, 0 for none yet
    int waitFrames_ = 0;
    const game::PlanetController* planet_ = nullptr;
    int planetProgress_ = 0;
    const game::PlayerHearths* hearts_ = nullptr;
    int lives_ = 0;
};

} // namespace ob::app
