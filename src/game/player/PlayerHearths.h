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

class PlayerHearths : public Component, public SingleInstance<PlayerHearths> {
public:
    std::vector<GameObject*> childs;
    AudioSource* aud = nullptr;
    std::vector<AudioClip*> sounds;
    PlayerController* playerController = nullptr;
    EnemySpawner* enemySpawner = nullptr;
    int lifes = 3;
    Text* text = nullptr;

    void onCreate() override;
    void onStart() override;

    // Counts a lost life; true when none is left.
    bool SubtractOneLife();
    // A new game starts with the starting number of lives again.
    void RestoreLives();

private:
    Routine ContinueGame();
    int startingLifes_ = 3;
};

} // namespace ob::game
