// Keeps the interface from pointing at handlers that are gone.
#include "engine/ui/PointerHandler.h"

#include "engine/ui/UiSystem.h"

namespace ob {

// A pressed widget may be removed mid-press; the interface must stop pointing at it.
PointerHandler::~PointerHandler() {
    UiSystem::forgetHandler(*this);
}

} // namespace ob
