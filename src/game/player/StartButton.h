// The button that starts a game, as the ship sees it: shown while no game is played. The menus'
// play button implements it.
#pragma once

#include "engine/core/SingleInstance.h"

namespace ob::game {

class StartButton : public SingleInstance<StartButton> {
public:
    virtual void setShown(bool shown) = 0;

protected:
    ~StartButton() = default;
};

} // namespace ob::game
