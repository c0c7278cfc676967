// Toggle state, its listeners and the graphics that show it.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace ob {

// Keeps an on/off state and mirrors it onto the graphics. Changes pass through
// setIsOnWithoutNotify, which stores the flag and refreshes; setIsOn adds the check for a real
// change and the listener calls, and clicks go through it. Holding is counted separately and shown
// as a tint.
Toggle::Toggle() = default;
Toggle::~Toggle() = default;

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    // With the count taken first, a listener added by a callback waits for the next change; the
    // second bound ends the loop if a callback clears the list.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i)
        listeners_[i](isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    refresh();
}

void Toggle::addValueChangedListener(std::function<void(bool)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::removeAllValueChangedListeners() {
    listeners_.clear();
}

void Toggle::onPointerDown(const PointerEvent&) {
    if (!interactable) return;
    ++pressCount_;
    showPressed();
}

void Toggle::onPointerUp(const PointerEvent&) {
    // onDisable may already have zeroed the count, and a late release must not make it negative.
    if (pressCount_ == 0) return;
    --pressCount_;
    showPressed();
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable) setIsOn(!isOn_);
}

void Toggle::onCreate() {
    refresh();
}

void Toggle::onDisable() {
    pressCount_ = 0;
    showPressed();
}

void Toggle::refresh() {
    if (graphic) graphic->setEnabled(isOn_);
    if (offGraphic) offGraphic->setEnabled(!isOn_);
    for (const Paint& paint : paints)
        if (paint.graphic) paint.graphic->color = isOn_ ? paint.on : paint.off;
    if (knob) knob->setAnchoredPosition({isOn_ ? knobTravel : -knobTravel, 0});
}

void Toggle::showPressed() {
    const Color tint = pressCount_ > 0 ? pressedTint : Color::white();
    for (Graphic* part : {graphic, offGraphic})
        if (part) part->setTint(tint);
    for (const Paint& paint : paints)
        if (paint.graphic) paint.graphic->setTint(tint);
}

} // namespace ob
