#include "app/Autoplayer.h"
#include "app/MissingAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/menus/PlanetSelectionCamera.h"
#include "game/menus/SplashScreen.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayButton.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearths.h"
#include "game/player/ShootLaser.h"
#include "game/powerups/ObjectsInformation.h"
#include "game/powerups/Positioned.h"
#include "game/services/AdManager.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/SponsorCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ob::app {

using namespace ob::game;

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

bool panelShown() {
    const ObjectsInformation* panels = ObjectsInformation::Instance;
    if (!panels) return false;
    for (const Positioned* panel : panels->hintPanels())
        if (panel->visible && panel->gameObject().activeInHierarchy()) return true;
    return false;
}

// The nearest enemy still asleep ahead of the ship, within the laser's reach.
const GameObject* sleeperInLane(const EnemySpawner& spawner, float shipX) {
    const GameObject* nearest = nullptr;
    float best = kLaserReach;
    for (const GameObject* object : spawner.enemiesInScene()) {
        const Enemy* enemy = object->getComponent<Enemy>();
        if (!enemy || !enemy->IsAlive() || enemy->IsAwake()) continue;
        const float ahead = object->transform().position().x - shipX;
        if (ahead > 0 && ahead < best) {
            best = ahead;
            nearest = object;
        }
    }
    return nearest;
}

// The enemy the ship fights: the first awake one of the list, else the first alive one.
const GameObject* target(const EnemySpawner& spawner) {
    for (const GameObject* object : spawner.enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->IsAwake()) return object;
    for (const GameObject* object : spawner.enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->IsAlive()) return object;
    return nullptr;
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
    const bool unlocks = card->placement() != AdManager::kPlacement;
    if (cardKey_ == Key::Unknown && (!unlocks || card->closeAllowed()))
        cardKey_ = unlocks ? Key::Enter : Key::Escape;
    // Held for a frame, then let go: the release is what presses the control.
    const bool closing = cardKey_ == Key::Enter;
    press(Key::Enter, enterHeld_, closing && !enterHeld_);
    press(Key::Escape, escapeHeld_,
          cardKey_ == Key::Escape && !escapeHeld_);
    return true;
}

void Autoplayer::sceneLoaded(Scene& scene) {
    ++summary_.scenes[scene.name()];
    splash_ = scene.findComponent<SplashScreen>();
    menu_ = scene.findComponent<PlanetSelectionCamera>();
    unlocked_.clear();
}

void Autoplayer::sceneUnloaded() {
    splash_ = nullptr;
    menu_ = nullptr;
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
    if (!splash_ || !splash_->wiring.selectDificulty || !splash_->wiring.selectDificulty->activeInHierarchy())
        return Key::Unknown;
    if (splash_->dificultyChosen()) return Key::Unknown;
    // The splash's buttons answer to the digits in their order.
    switch (difficulty_) {
    case Dificulty::Easy:
        return Key::Digit1;
    case Dificulty::Hard:
        return Key::Digit2;
    case Dificulty::Legendary:
        return Key::Digit3;
    }
    return Key::Unknown;
}

// The menu is up and settled, and shows no planet left to restore.
bool Autoplayer::everyPlanetRestored() const {
    const MainMenuPlayButton* button = MainMenuPlayButton::Instance;
    if (!menu_ || !button || !button->gameObject().activeInHierarchy() || menu_->dummyPlanets().empty())
        return false;
    return std::none_of(menu_->dummyPlanets().begin(), menu_->dummyPlanets().end(),
                        [](const DummyPlanet* planet) { return planet->progressPercent() < 1; });
}

// Steps to the first planet still to restore, in the menu's x order, and presses the button on
// it: play, or the rewarded advertisement that unlocks it.
Key Autoplayer::menuKey() const {
    const MainMenuPlayButton* button = MainMenuPlayButton::Instance;
    if (!menu_ || !button || !button->gameObject().activeInHierarchy() || !button->selectedPlanet())
        return Key::Unknown;
    const auto& planets = menu_->dummyPlanets();
    const auto selected = std::find(planets.begin(), planets.end(), button->selectedPlanet());
    const auto target = std::find_if(planets.begin(), planets.end(),
                                     [](const DummyPlanet* planet) { return planet->progressPercent() < 1; });
    if (target == planets.end() || selected == planets.end()) return Key::Unknown;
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
    } else if (splash_) {
        tap(splashKey());
    } else if (menu_) {
        roundOver_ = roundOver_ || everyPlanetRestored();
        tap(menuKey());
    } else {
        // Start a game or close a panel: each is one press of Enter.
        const PlayButton* start = PlayButton::Instance;
        const bool startShown = start && start->gameObject().activeInHierarchy();
        if (startShown || panelShown()) {
            tap(Key::Enter);
            if (startShown && heldKey_ == Key::Enter) ++summary_.games;
        }
    }
    steer();
}

void Autoplayer::steer() {
    const PlayerController* ship = PlayerController::Instance;
    const EnemySpawner* spawner = EnemySpawner::Instance;
    bool up = false, down = false, fire = false, laser = false;
    if (ship && spawner && ship->inGame() && ship->alive()) {
        const Vector3 at = ship->transform().position();
        // The laser, without the gun, points the ship straight down the lane: it burns through the
        // enemies still asleep out there, where their drops fall, until its charge runs out.
        const bool laserShown =
            ship->laserShootScript() && ship->laserShootScript()->gameObject().activeInHierarchy();
        if (ship->remainingLaserEnergy() <= 0 && !ship->unlimitedEnergy()) laserResting_ = true;
        if (ship->remainingLaserEnergy() > kLaserRestedAt) laserResting_ = false;
        // What a kill drops depends on the ship's state. At first on a planet the sweep waits for
        // a magazine near empty, whose kills bring ammunition; then it goes whenever it can, and
        // its last kills on an emptying charge bring energy; late on, where slow motion and the
        // bomb may drop, it waits for a crowded sky and a magazine that is not low.
        const float s = spawner->scorePercent();
        const int crowd = s > kBombPercent ? kBombCrowd : kSlowMotionCrowd;
        const bool worthIt = s > kLatePercent
                                 ? spawner->currentActiveEnemies() >= crowd && !ship->IsLowOnAmmo()
                             : s > kAmmoPercent ? true
                                                : ship->IsLowOnAmmo();
        const GameObject* sleeper =
            laserShown && !laserResting_ && worthIt ? sleeperInLane(*spawner, at.x) : nullptr;
        laser = sleeper != nullptr;
        const GameObject* enemy = sleeper ? sleeper : target(*spawner);
        // The gun is held only while it can hit: a held button also keeps the laser from
        // recharging, so it is let go while the magazine reloads or nothing is in reach.
        fire = !laser && ship->remainingBullets() > 0 && enemy &&
               math::distance(enemy->transform().position(), at) < kGunReach;
        // A power-up drifting along the lane comes first: the enemy will still be there after.
        float height = 0;
        bool steer = pickups_.wantedHeight(at.x, height);
        if (!steer && enemy) {
            height = enemy->transform().position().y;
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
    if (const PlanetController* planet = PlanetController::Instance) {
        if (planet != planet_) {
            planet_ = planet;
            planetProgress_ = planet->absoluteProgress();
        }
        summary_.kills += std::max(0, planet->absoluteProgress() - planetProgress_);
        planetProgress_ = planet->absoluteProgress();
        summary_.planet = planet->planetTag();
        summary_.progress = planet->percentProgress();
        timePlanet(*planet);
    }
    trackUnlocks();
    if (const PlayerHearths* hearts = PlayerHearths::Instance) {
        if (hearts != hearts_) {
            hearts_ = hearts;
            lives_ = hearts->lifes();
        }
        summary_.livesLost += std::max(0, lives_ - hearts->lifes());
        lives_ = hearts->lifes();
    }
}

// The menu's planets unlocked during this visit; the first look at a menu is the baseline.
void Autoplayer::trackUnlocks() {
    if (!menu_) return;
    const auto& planets = menu_->dummyPlanets();
    const bool baseline = unlocked_.empty();
    unlocked_.resize(planets.size(), false);
    for (std::size_t i = 0; i < planets.size(); ++i) {
        if (planets[i]->unlocked() && !unlocked_[i] && !baseline) ++summary_.planetsUnlocked;
        unlocked_[i] = planets[i]->unlocked();
    }
}

void Autoplayer::timePlanet(const PlanetController& planet) {
    if (planet.planetTag() != timedPlanet_) {
        timedPlanet_ = planet.planetTag();
        planetSeconds_ = 0;
        planetDone_ = false;
    }
    planetSeconds_ += Time::unscaledDeltaTime();
    if (!planetDone_ && planet.percentProgress() >= 1) {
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
