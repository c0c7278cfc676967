// The lives counter and the lost-life announcement (hearts, a sound, then the ship flies on).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

#include <vector>

namespace ob {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
} // namespace ob

namespace ob::game {

class EnemySpawner;
class PlayerController;

class PlayerHearts : public Component, public SingleInstance<PlayerHearts> {
public:
    struct Tuning {
        int startingLives = 3; // lives a game starts with, 1 or more
    };
    struct Wiring {
        std::vector<GameObject*> children; // shown while a lost life is announced
        std::vector<AudioClip*> sounds; // one is drawn for each announcement
        Text* text = nullptr; // the count, as "x3"
    };
    Tuning tuning;
    Wiring wiring;

    void onCreate() override;
    void onStart() override;

    // Counts a lost life; true when none is left.
    bool subtractOneLife();
    // A new game starts with the starting number of lives again.
    void restoreLives();

    int lives() const { return lives_; }
    // The source the announcement's sound plays on: this object's own.
    AudioSource* audioSource() const { return audioSource_; }

    // Direct state for test rigs: the lives left, without the count's label.
    void setLives(int lives) { lives_ = lives; }

private:
    Routine continueGame();

    AudioSource* audioSource_ = nullptr;
    PlayerController* playerController_ = nullptr;
    EnemySpawner* enemySpawner_ = nullptr;
    int lives_ = 3;
};

} // namespace ob::game
