#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace ob {

void InputSystem::frameEnd() { Input::endFrame(); }

} // namespace ob
