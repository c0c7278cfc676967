// Whether a game is being played, as the ads see it: the ship's controller answers, so that an
// advertisement asked for at game over never opens over a new game.
#pragma once

#include "engine/core/SingleInstance.h"

namespace ob::game {

class PlaySession : public SingleInstance<PlaySession> {
public:
    virtual bool inPlay() const = 0;

protected:
    ~PlaySession() = default;
};

} // namespace ob::game
