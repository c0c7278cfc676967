// The pointer events a component can receive for its own object. A component inherits this next
// to Component; the interface delivers to every live handler on the object that was hit.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace ob {

class PointerHandler {
public:
    virtual ~PointerHandler();

    // The pointer went down over this object (the topmost raycast target, or a child of it
    // without handlers of its own).
    virtual void onPointerDown(const PointerEvent&) {}
    // The pointer that went down here went up, wherever it is now. It always arrives, even when
    // the object was deactivated in between, so a held state never sticks.
    virtual void onPointerUp(const PointerEvent&) {}
    // The pointer that went down here moved.
    virtual void onPointerDrag(const PointerEvent&) {}
    // Down and up both over this object, with the object still active.
    virtual void onPointerClick(const PointerEvent&) {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
};

} // namespace ob
