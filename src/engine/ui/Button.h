// A push button: a click (pointer down and up on it, or its bound key pressed and released) calls
// the listeners while it is interactable. The target graphic darkens while pressed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace ob {

class Graphic;

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    // Tinted by the button's state; the first graphic on the button's object when left null.
    Graphic* targetGraphic = nullptr;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    Button();
    ~Button() override;

    void addClickListener(std::function<void()> listener);
    void removeAllClickListeners();
    // Calls the listeners as a click would (when interactable).
    void click();
    // Held by at least one pointer or key.
    bool isPressed() const { return pressCount_ > 0; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

    void onStart() override;
    void onGui() override;
    void onDisable() override;

private:
    void applyTint();

    std::vector<std::function<void()>> listeners_;
    int pressCount_ = 0;
};

} // namespace ob
