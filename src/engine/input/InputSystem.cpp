// Ages the input flags once per frame.
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace ob {

// The engine must not call a system that no longer exists.
InputSystem::~InputSystem() {
    if (Engine* engine = Engine::current()) engine->removeSystem(*this);
}

void InputSystem::frameEnd() {
    Input::endFrame();
}

} // namespace ob
