// The in-game start button: starts the music, the waves and the ship, and hides itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/player/StartButton.h"

namespace ob {
class GameObject;
}

namespace ob::game {

class EnemySpawner;
class MusicController;
class PlayerController;
class Settings;

class PlayButton : public Component, public SingleInstance<PlayButton>, public StartButton {
public:
    using SingleInstance<PlayButton>::Instance;

    struct Wiring {
        GameObject* gameOverPanel = nullptr; // the game-over panel, hidden as a game starts
    };
    Wiring wiring;

    void onCreate() override;
    void setShown(bool shown) override;
    void onStart() override;

    void startGame();

private:
    MusicController* musicController_ = nullptr;
    GameObject* buttonObject_ = nullptr;
    EnemySpawner* enemySpawner_ = nullptr;
    PlayerController* playerController_ = nullptr;
    Settings* settings_ = nullptr;
};

} // namespace ob::game
