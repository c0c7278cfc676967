#include "app/Autoplayer.h"

#include "app/MissingAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/SponsorCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ob::app {

using game::AutoplayView;

namespace {
constexpr float kSteeringSlack = 0.8f;
// How far ahead of the ship the laser is worth lighting, and the charge it waits for once empty.
constexpr float kLaserReach = 62;
constexpr float kLaserRestedAt = 30;
constexpr float kGunReach = 37;
// Planet progress in percent below which sweeps hunt ammunition, above which slow motion may drop
// (with seven others alive) and above which the bomb may (with nine).
constexpr float kAmmoPercent = 15;
constexpr float kLatePercent = 30;
constexpr float kBombPercent = 50;
constexpr int kSlowMotionCrowd = 8;
constexpr int kBombCrowd = 10;
// A short pause between presses of the same key, so each press is seen as one.
constexpr int kPressInterval = 20;

// The nearest enemy still asleep ahead of the ship, within the laser's reach.
std::size_t sleeperInLane(const AutoplayView& view, float shipX) {
    std::size_t nearest = AutoplayView::kNone;
    float best = kLaserReach;
    for (std::size_t i = 0; i < view.enemyCount(); ++i) {
        const AutoplayView::Enemy enemy = view.enemy(i);
        if (!enemy.alive || enemy.awake) continue;
        const float ahead = view.enemyPosition(i).x - shipX;
        if (ahead > 0 && ahead < best) {
            best = ahead;
            nearest = i;
        }
    }
    return nearest;
}

// The enemy the ship fights: the first awake one of the list, else the first alive one.
std::size_t target(const AutoplayView& view) {
    for (std::size_t i = 0; i < view.enemyCount(); ++i)
        if (view.enemy(i).awake) return i;
    for (std::size_t i = 0; i < view.enemyCount(); ++i)
        if (view.enemy(i).alive) return i;
    return AutoplayView::kNone;
}
} // namespace

void Autoplayer::press(Key key, bool& held, bool want) {
    if (held == want) return;
    held = want;
    Input::setKey(key, want);
}

bool Autoplayer::watchSponsorCard() {
    const auto* service = dynamic_cast<const SponsorCardService*>(&Advertising::service());
    const SponsorCard* card = service ? service->openCard() : nullptr;
    if (card != card_) {
        // The card seen last is gone: its result follows from the key that closed it.
        if (card_) ++(cardKey_ == Key::Enter ? summary_.adsFinished : summary_.adsSkipped);
        if (card) ++summary_.adsShown;
        card_ = card;
        cardKey_ = Key::Unknown;
    }
    if (!card) {
        press(Key::Escape, escapeHeld_, false);
        return false;
    }
    press(Key::W, upHeld_, false);
    press(Key::S, downHeld_, false);
    press(Key::Space, fireHeld_, false);
    press(Key::L, laserHeld_, false);
    const bool unlocks = card->placement() != AutoplayView::gameOverAdPlacement();
    if (cardKey_ == Key::Unknown && (!unlocks || card->closeAllowed()))
        cardKey_ = unlocks ? Key::Enter : Key::Escape;
    // Held for a frame, then let go: the release is what presses the control.
    const bool closing = cardKey_ == Key::Enter;
    press(Key::Enter, enterHeld_, closing && !enterHeld_);
    press(Key::Escape, escapeHeld_, cardKey_ == Key::Escape && !escapeHeld_);
    return true;
}

void Autoplayer::sceneLoaded(Scene& scene) {
    ++summary_.scenes[scene.name()];
    view_.sceneLoaded(scene);
    unlocked_.clear();
}

void Autoplayer::sceneUnloaded() {
    view_.sceneUnloaded();
    pickups_.forgetScene();
    planet_ = nullptr;
    hearts_ = nullptr;
}

bool Autoplayer::releaseTap() {
    if (heldKey_ == Key::Unknown) return false;
    Input::setKey(heldKey_, false);
    heldKey_ = Key::Unknown;
    waitFrames_ = kPressInterval;
    return true;
}

void Autoplayer::tap(Key key) {
    if (key == Key::Unknown || heldKey_ != Key::Unknown || --waitFrames_ > 0) return;
    heldKey_ = key;
    Input::setKey(key, true);
}

Key Autoplayer::splashKey() const {
    if (!view_.difficultyChoiceOpen()) return Key::Unknown;
    // The splash's buttons answer to the digits in their order.
    switch (difficulty_) {
    case game::Difficulty::Easy:
        return Key::Digit1;
    case game::Difficulty::Hard:
        return Key::Digit2;
    case game::Difficulty::Legendary:
        return Key::Digit3;
    }
    return Key::Unknown;
}

// The menu is up and settled, and shows no planet left to restore.
bool Autoplayer::everyPlanetRestored() const {
    if (!view_.menuButtonShown() || view_.menuPlanetCount() == 0) return false;
    for (std::size_t i = 0; i < view_.menuPlanetCount(); ++i)
        if (view_.menuPlanetToRestore(i)) return false;
    return true;
}

// Steps to the first planet still to restore, in the menu's x order, and presses the button on
// it: play, or the rewarded advertisement that unlocks it.
Key Autoplayer::menuKey() const {
    if (!view_.menuButtonShown() || !view_.menuHasSelection()) return Key::Unknown;
    const std::size_t selected = view_.selectedMenuPlanet();
    std::size_t target = AutoplayView::kNone;
    for (std::size_t i = 0; i < view_.menuPlanetCount() && target == AutoplayView::kNone; ++i)
        if (view_.menuPlanetToRestore(i)) target = i;
    if (target == AutoplayView::kNone || selected == AutoplayView::kNone) return Key::Unknown;
    if (target == selected) return Key::Enter;
    return target > selected ? Key::Right : Key::Left;
}

void Autoplayer::frameEnd() {
    summary_.seconds += Time::unscaledDeltaTime();
    track();
    pickups_.track();
    const bool released = releaseTap();
    if (watchSponsorCard()) return;

    if (released) {
        // A key stays up for a few frames before the next press.
    } else if (view_.onSplash()) {
        tap(splashKey());
    } else if (view_.inMenu()) {
        roundOver_ = roundOver_ || everyPlanetRestored();
        tap(menuKey());
    } else {
        // Start a game or close a panel: each is one press of Enter.
        const bool startShown = view_.startButtonShown();
        if (startShown || view_.informationPanelShown()) {
            tap(Key::Enter);
            if (startShown && heldKey_ == Key::Enter) ++summary_.games;
        }
    }
    steer();
}

void Autoplayer::steer() {
    AutoplayView::Ship ship;
    AutoplayView::Waves waves;
    bool up = false, down = false, fire = false, laser = false;
    if (view_.readPlay(ship, waves)) {
        const Vector3 at = ship.position;
        // The laser, without the gun, points the ship straight down the lane: it burns through the
        // enemies still asleep out there, where their drops fall, until its charge runs out.
        const bool laserShown = ship.laserShown;
        if (ship.remainingLaserEnergy <= 0 && !ship.unlimitedEnergy) laserResting_ = true;
        if (ship.remainingLaserEnergy > kLaserRestedAt) laserResting_ = false;
        // What a kill drops depends on the ship's state. At first on a planet the sweep waits for
        // a magazine near empty, whose kills bring ammunition; then it goes whenever it can, and
        // its last kills on an emptying charge bring energy; late on, where slow motion and the
        // bomb may drop, it waits for a crowded sky and a magazine that is not low.
        const float s = waves.scorePercent;
        const int crowd = s > kBombPercent ? kBombCrowd : kSlowMotionCrowd;
        const bool worthIt = s > kLatePercent   ? waves.activeEnemies >= crowd && !ship.lowOnAmmo
                             : s > kAmmoPercent ? true
                                                : ship.lowOnAmmo;
        const std::size_t sleeper =
            laserShown && !laserResting_ && worthIt ? sleeperInLane(view_, at.x) : AutoplayView::kNone;
        laser = sleeper != AutoplayView::kNone;
        const std::size_t enemy = laser ? sleeper : target(view_);
        // The gun is held only while it can hit: a held button also keeps the laser from
        // recharging, so it is let go while the magazine reloads or nothing is in reach.
        fire = !laser && ship.remainingBullets > 0 && enemy != AutoplayView::kNone &&
               math::distance(view_.enemyPosition(enemy), at) < kGunReach;
        // A power-up drifting along the lane comes first: the enemy will still be there after.
        float height = 0;
        bool steer = pickups_.wantedHeight(at.x, height);
        if (!steer && enemy != AutoplayView::kNone) {
            height = view_.enemyPosition(enemy).y;
            steer = true;
        }
        if (steer) {
            const float gap = height - at.y;
            up = gap > kSteeringSlack;
            down = gap < -kSteeringSlack;
        }
    }
    press(Key::W, upHeld_, up);
    press(Key::S, downHeld_, down);
    press(Key::Space, fireHeld_, fire);
    press(Key::L, laserHeld_, laser);
}

void Autoplayer::track() {
    if (AutoplayView::Planet planet; view_.readPlanet(planet)) {
        if (planet.instance != planet_) {
            planet_ = planet.instance;
            planetProgress_ = planet.absoluteProgress;
        }
        summary_.kills += std::max(0, planet.absoluteProgress - planetProgress_);
        planetProgress_ = planet.absoluteProgress;
        summary_.planet = *planet.tag;
        summary_.progress = planet.percentProgress;
        timePlanet(planet);
    }
    trackUnlocks();
    if (AutoplayView::Lives lives; view_.readLives(lives)) {
        if (lives.instance != hearts_) {
            hearts_ = lives.instance;
            lives_ = lives.count;
        }
        summary_.livesLost += std::max(0, lives_ - lives.count);
        lives_ = lives.count;
    }
}

// The menu's planets unlocked during this visit; the first look at a menu is the baseline.
void Autoplayer::trackUnlocks() {
    if (!view_.inMenu()) return;
    const std::size_t planets = view_.menuPlanetCount();
    const bool baseline = unlocked_.empty();
    unlocked_.resize(planets, false);
    for (std::size_t i = 0; i < planets; ++i) {
        const bool unlocked = view_.menuPlanetUnlocked(i);
        if (unlocked && !unlocked_[i] && !baseline) ++summary_.planetsUnlocked;
        unlocked_[i] = unlocked;
    }
}

void Autoplayer::timePlanet(const AutoplayView::Planet& planet) {
    if (*planet.tag != timedPlanet_) {
        timedPlanet_ = *planet.tag;
        planetSeconds_ = 0;
        planetDone_ = false;
    }
    planetSeconds_ += Time::unscaledDeltaTime();
    if (!planetDone_ && planet.percentProgress >= 1) {
        planetDone_ = true;
        summary_.restored.emplace_back(timedPlanet_, planetSeconds_ / 60);
    }
}

bool Autoplayer::takeRoundOver() {
    const bool over = roundOver_;
    roundOver_ = false;
    return over;
}

void Autoplayer::beginRound() {
    ++summary_.rounds;
    // The same planets are restored again: each is timed anew.
    timedPlanet_.clear();
    planetSeconds_ = 0;
    planetDone_ = false;
}

std::string Autoplayer::summaryLine() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "autoplay: %.1f s simulated, %d kills, %d lives lost, %d games, planet %s at %.0f%%, "
                  "ads %d shown %d finished %d skipped, %d warnings, %d errors",
                  summary_.seconds, summary_.kills, summary_.livesLost, summary_.games,
                  summary_.planet.empty() ? "none" : summary_.planet.c_str(),
                  static_cast<double>(std::min(summary_.progress, 1.f) * 100), summary_.adsShown,
                  summary_.adsFinished, summary_.adsSkipped, summary_.warnings, summary_.errors);
    std::string text = line;
    text += ", scenes visited:";
    const char* separator = " ";
    for (const auto& [name, count] : summary_.scenes) {
        text += separator + name + " " + std::to_string(count);
        separator = ", ";
    }
    text += ", " + std::to_string(summary_.planetsUnlocked) + " planets unlocked, " + pickups_.summary() +
            ", restored:";
    if (summary_.restored.empty()) text += " none";
    for (const auto& [name, minutes] : summary_.restored) {
        std::snprintf(line, sizeof line, " %s %.1f min", name.c_str(), minutes);
        text += line;
    }
    // Kills per simulated hour tell a soak that fought from one that sat in a finished menu.
    const double hours = summary_.seconds / 3600;
    std::snprintf(line, sizeof line, ", rounds %d, %.0f kills per hour", summary_.rounds,
                  hours > 0 ? summary_.kills / hours : 0.0);
    text += line;
    return text + ", audio loaded: " + MissingAssets::tally();
}

} // namespace ob::app
