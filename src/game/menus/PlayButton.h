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

    MusicController* musicController = nullptr;
    GameObject* thisGO = nullptr;
    EnemySpawner* enemySpawner = nullptr;
    PlayerController* playerController = nullptr;
    GameObject* GameOver = nullptr;
    Settings* settings = nullptr;

    void onCreate() override;
    void setShown(bool shown) override;
    void onStart() override;

    void StartGame();
};

} // namespace ob::game
