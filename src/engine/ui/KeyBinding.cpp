// The registry of key bindings and what counts as held.
#include "engine/ui/KeyBinding.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"

#include <algorithm>

namespace ob {

namespace {
// Keeps one list of the bindings that exist: constructors add to it, the destructor removes, and
// all() hands it out. The list is created on first use, so it is ready even for a binding built
// during static initialisation.
std::vector<KeyBinding*>& registry() {
    static std::vector<KeyBinding*> bindings;
    return bindings;
}
// Counts down from -101 and does not reuse the ids of destroyed bindings.
int nextPointerId() {
    static int count = 0;
    return PointerEvent::kKeyPointerBase - 1 - count++;
}
} // namespace

KeyBinding::KeyBinding() : pointerId_(nextPointerId()) {
    registry().push_back(this);
}

// Delegates first, so registration and the pointer id come from the default constructor alone.
KeyBinding::KeyBinding(std::initializer_list<Key> boundKeys,
                       std::initializer_list<GamepadButton> boundButtons)
    : KeyBinding() {
    keys = boundKeys;
    gamepadButtons = boundButtons;
}

KeyBinding::~KeyBinding() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<KeyBinding*>& KeyBinding::all() {
    return registry();
}

bool KeyBinding::held() const {
    for (Key k : keys)
        if (Input::key(k)) return true;
    for (GamepadButton b : gamepadButtons)
        if (Input::gamepadButton(b)) return true;
    return false;
}

} // namespace ob
