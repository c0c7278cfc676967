// Polls the current notification service at the start of every frame, so its handlers run on
// the game thread before the components' frame hooks.
#pragma once

#include "engine/core/Engine.h"

namespace ob {

class NotificationPoller final : public EngineSystem {
public:
    void frameBegin() override;
};

} // namespace ob
