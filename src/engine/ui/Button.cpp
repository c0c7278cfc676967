// Button presses, clicks and the tint that shows them.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace ob {

// Turns pointer events into a press count and listener calls, and shows the state as a tint on the
// target graphic. Down and up events move the count, while a click event runs the listeners
// without looking at it. The tint is worked out again from the current fields on each GUI pass, so
// interactable can be written directly.
Button::Button() = default;
Button::~Button() = default;

void Button::addClickListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Button::removeAllClickListeners() { listeners_.clear(); }

void Button::click() {
    if (!interactable) return;
    // A listener may add listeners; those join from the next click.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) listeners_[i]();
}

void Button::onPointerDown(const PointerEvent&) {
    ++pressCount_;
    applyTint();
}

void Button::onPointerUp(const PointerEvent&) {
    // With two pointers holding, one release takes 2 to 1 and the pressed tint stays.
    if (pressCount_ > 0) --pressCount_;
    applyTint();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::onStart() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
    applyTint();
}

void Button::onGui() { applyTint(); }

void Button::onDisable() {
    if (targetGraphic) targetGraphic->setTint(Color::white());
}

void Button::applyTint() {
    if (!targetGraphic) return;
    // Disabled is tested first, so it wins over pressed.
    if (!interactable) targetGraphic->setTint(disabledTint);
    else if (pressCount_ > 0) targetGraphic->setTint(pressedTint);
    else targetGraphic->setTint(Color::white());
}

} // namespace ob
