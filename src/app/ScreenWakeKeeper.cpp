// Whether a game is being played, from the waves and the settings panel.
#include "app/ScreenWakeKeeper.h"

#include "engine/render/Screen.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/Settings.h"

namespace ob::app {

void ScreenWakeKeeper::frameEnd() {
    const game::EnemySpawner* waves = game::EnemySpawner::Instance;
    const game::Settings* settings = game::Settings::Instance;
    Screen::setKeepAwake(waves && waves->inGame() && !(settings && settings->settingsOpen()));
}

} // namespace ob::app
