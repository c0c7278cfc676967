// Takes part in the engine's frame so that the input flags of one frame are aged at its end.
#pragma once

#include "engine/core/Engine.h"

namespace ob {

class InputSystem : public EngineSystem {
public:
    InputSystem() = default;
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void frameEnd() override;
};

} // namespace ob
