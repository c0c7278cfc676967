// Slider values, their listeners, the fill anchored to the value and pointer dragging.
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace ob {

// Holds a value within a range and shows it by moving the anchors of the fill and handle
// rectangles. Pointer input becomes a fraction, the fraction a value, and each change of value
// passes through setValueWithoutNotify(), which clamps it and refreshes the anchors; setValue()
// then tells the listeners. The range, direction and rectangles are plain fields, so changing them
// shows only at the next refresh.
Slider::Slider() = default;
Slider::~Slider() = default;

// The bounds are sorted first because std::clamp needs low <= high, so a minimum above the maximum
// works too.
float Slider::clamped(float value) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float v = std::clamp(value, low, high);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
    // Compared after clamping, so pushing further against an end of the range calls nobody.
    if (value_ == before) return;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i)
        listeners_[i](value_);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = clamped(value);
    refresh();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    // Works for a reversed range: from 10 to 0, the value 4 gives -6 / -10 = 0.6. The clamp
    // matters when the range was changed after the value was set.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.f, 1.f));
}

void Slider::addValueChangedListener(std::function<void(float)> listener) {
    // Empty functions are left out, since calling one would throw.
    if (listener) listeners_.push_back(std::move(listener));
}

void Slider::removeAllValueChangedListeners() {
    listeners_.clear();
}

void Slider::refresh() {
    const float n = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (fillRect) {
        Vector2 low{0, 0}, high{1, 1};
        // The references pick the axis once, so the lines below serve all four directions. At 0.3
        // from right to left the fill is anchored from x = 0.7 to 1.
        float& start = horizontal ? low.x : low.y;
        float& end = horizontal ? high.x : high.y;
        if (reversed)
            start = 1 - n;
        else
            end = n;
        fillRect->anchorMin = low;
        fillRect->anchorMax = high;
    }
    if (handleRect) {
        // Both anchors get this same position along the axis, while across it they span the whole
        // bar.
        const float at = reversed ? 1 - n : n;
        handleRect->anchorMin = horizontal ? Vector2{at, 0} : Vector2{0, at};
        handleRect->anchorMax = horizontal ? Vector2{at, 1} : Vector2{1, at};
    }
}

// Presses from keys are ignored, as the value is read from the position on the bar. With local x
// from -100 and a width of 200, a pointer at -50 gives 0.25, or 0.75 from right to left. A drag
// beyond the bar is clamped to its ends in setNormalizedValue().
void Slider::setFromPointer(const PointerEvent& event) {
    if (!draggable || event.fromKey) return;
    const UiRect* rect = gameObject().getComponent<UiRect>();
    if (!rect) return;
    const Rect local = rect->localRect();
    const Vector2 p = rect->screenToLocal(event.position);
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float extent = horizontal ? local.width : local.height;
    if (extent <= 0) return;
    float fraction = horizontal ? (p.x - local.x) / extent : (p.y - local.y) / extent;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) fraction = 1 - fraction;
    setNormalizedValue(fraction);
}

void Slider::onPointerDown(const PointerEvent& event) {
    setFromPointer(event);
}
void Slider::onPointerDrag(const PointerEvent& event) {
    setFromPointer(event);
}

// Brings the anchors in line with the starting value, which otherwise would show only after the
// first change.
void Slider::onCreate() {
    refresh();
}

} // namespace ob
