// Lets keys and gamepad buttons press an on-screen widget exactly as a finger would: pointer down
// when one of them goes down, pointer up when the last is let go, and a click for buttons. Put
// it on the widget's object (Space on the fire button, Escape on the settings button...).
#pragma once

#include "engine/core/Component.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <initializer_list>
#include <vector>

namespace ob {

class KeyBinding : public Component {
public:
    std::vector<Key> keys;
    std::vector<GamepadButton> gamepadButtons;

    KeyBinding();
    KeyBinding(std::initializer_list<Key> boundKeys, std::initializer_list<GamepadButton> boundButtons = {});
    ~KeyBinding() override;

    // Any of its keys or buttons held now.
    bool held() const;
    // The pointer id its presses carry (below PointerEvent::kKeyPointerBase, one per binding).
    int pointerId() const { return pointerId_; }

    // Every binding that exists, enabled or not.
    static const std::vector<KeyBinding*>& all();

private:
    friend class UiSystem;
    int pointerId_;
    // Held while a modal canvas kept it from pressing; it presses again only after a release.
    bool swallowed_ = false;
};

} // namespace ob
