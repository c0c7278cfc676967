// Toggle state, its listeners and its check mark.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace ob {

// Keeps an on/off state and enables the graphic to match it. A click goes through setIsOn, which
// updates the state and the graphic before it calls the listeners.
Toggle::Toggle() = default;
Toggle::~Toggle() = default;

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) listeners_[i](isOn_);
}

// Refreshes even when the state is unchanged, so a graphic assigned later can be matched to it.
void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    refresh();
}

void Toggle::addValueChangedListener(std::function<void(bool)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::removeAllValueChangedListeners() { listeners_.clear(); }

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable) setIsOn(!isOn_);
}

void Toggle::onCreate() { refresh(); }

void Toggle::refresh() {
    if (graphic) graphic->setEnabled(isOn_);
}

} // namespace ob
