// A push button: a click (pointer down and up on it, or its bound key pressed and released) calls
// the listeners while it is interactable and not done. Its state shows on its graphics: with a
// look it paints its face, rim and content in that state's colours; without one it tints its
// target graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <optional>
#include <vector>

namespace ob {

class Graphic;

enum class ButtonState { Normal, Pressed, Disabled, Done };

// The colours of a button's parts in one state.
struct ButtonPaint {
    Color face;
    Color rim;
    Color content;
};

// A button's colours in each of its states.
struct ButtonLook {
    ButtonPaint normal;
    ButtonPaint pressed;
    ButtonPaint disabled;
    ButtonPaint done;

    const ButtonPaint& paint(ButtonState state) const;
};

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    // Its action is complete (a planet already restored): the button stays readable and in place,
    // shows that it is done and takes no press, so it neither reacts nor clicks.
    bool done = false;
    // The face: tinted or painted by the button's state; the first graphic on the button's object
    // when left null.
    Graphic* targetGraphic = nullptr;
    // Painted by the look: the outline around the face, and the icons and labels on it.
    Graphic* rimGraphic = nullptr;
    std::vector<Graphic*> contentGraphics;
    // How the states show; without a look the face is tinted by the tints below, its colour kept.
    std::optional<ButtonLook> look;
    // Far enough from white that a press reads at a glance (a white face pressed is about 4:1
    // against itself unpressed).
    Color pressedTint{0.45f, 0.45f, 0.45f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    Button();
    ~Button() override;

    void addClickListener(std::function<void()> listener);
    void removeAllClickListeners();
    // Called at the start of every press the button takes (a finger, the mouse or a bound key
    // going down on it while interactable and not done): where a press sound is played.
    void addPressListener(std::function<void()> listener);
    // Calls the listeners as a click would (when interactable and not done).
    void click();
    // Held by at least one pointer or key.
    bool isPressed() const { return pressCount_ > 0; }
    ButtonState state() const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

    void onStart() override;
    void onGui() override;
    void onDisable() override;

private:
    bool takesPresses() const { return interactable && !done; }
    void showState(ButtonState state);

    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void()>> pressListeners_;
    int pressCount_ = 0;
};

} // namespace ob
