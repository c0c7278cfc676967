// Button presses, clicks and the state they show.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace ob {

// Maps a button's flags and press count to one of four states and paints that state on its
// graphics. Pointer events adjust pressCount_ and run the listeners, state() works the state out
// afresh from done, interactable and the count, and showState() applies it through the look if
// there is one, otherwise as a tint. The shown state is not stored; onGui() applies it again, so a
// change to the public flags shows without a setter.
const ButtonPaint& ButtonLook::paint(ButtonState state) const {
    switch (state) {
    case ButtonState::Pressed:
        return pressed;
    case ButtonState::Disabled:
        return disabled;
    case ButtonState::Done:
        return done;
    case ButtonState::Normal:
        break;
    }
    return normal;
}

Button::Button() = default;
Button::~Button() = default;

void Button::addClickListener(std::function<void()> listener) {
    // An empty function is dropped here because calling it later would throw
    // std::bad_function_call.
    if (listener) listeners_.push_back(std::move(listener));
}

void Button::removeAllClickListeners() {
    listeners_.clear();
}

void Button::addPressListener(std::function<void()> listener) {
    if (listener) pressListeners_.push_back(std::move(listener));
}

void Button::click() {
    if (!takesPresses()) return;
    // A listener may add listeners; those join from the next click.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i)
        listeners_[i]();
}

ButtonState Button::state() const {
    // The order decides: done outranks a cleared interactable, and both outrank a press.
    if (done) return ButtonState::Done;
    if (!interactable) return ButtonState::Disabled;
    return pressCount_ > 0 ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::onPointerDown(const PointerEvent&) {
    // Counted even when the press is not taken, so downs and ups stay paired: two fingers give 2,
    // and lifting one leaves 1, still held.
    ++pressCount_;
    if (takesPresses())
        for (const auto& listener : pressListeners_)
            listener();
    // Read after the listeners, since one of them may have changed done or interactable.
    showState(state());
}

void Button::onPointerUp(const PointerEvent&) {
    if (pressCount_ > 0) --pressCount_;
    showState(state());
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

void Button::onStart() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
    showState(state());
}

void Button::onGui() {
    showState(state());
}

// A button hidden while held comes back unpressed.
void Button::onDisable() {
    if (look)
        showState(done ? ButtonState::Done : ButtonState::Normal);
    else if (targetGraphic)
        targetGraphic->setTint(Color::white());
}

void Button::showState(ButtonState shown) {
    if (look) {
        const ButtonPaint& paint = look->paint(shown);
        if (targetGraphic) targetGraphic->color = paint.face;
        if (rimGraphic) rimGraphic->color = paint.rim;
        for (Graphic* graphic : contentGraphics)
            if (graphic) graphic->color = paint.content;
        return;
    }
    if (!targetGraphic) return;
    switch (shown) {
    case ButtonState::Pressed:
        targetGraphic->setTint(pressedTint);
        break;
    case ButtonState::Disabled:
        targetGraphic->setTint(disabledTint);
        break;
    case ButtonState::Normal:
    case ButtonState::Done:
        targetGraphic->setTint(Color::white());
        break;
    }
}

} // namespace ob
