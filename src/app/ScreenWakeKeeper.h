// Keeps the screen lit while a game is played (its waves running, the settings panel closed) and
// lets it sleep otherwise, through Screen::keepAwake: the page holds a wake lock while it is set.
#pragma once

#include "engine/core/Engine.h"

namespace ob::app {

class ScreenWakeKeeper : public EngineSystem {
public:
    void frameEnd() override;
};

} // namespace ob::app
