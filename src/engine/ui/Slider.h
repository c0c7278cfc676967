// A bar showing a value between a minimum and a maximum (health, shields, timers, progress): the
// fill rectangle, a child, stretches from the start edge to the value. When draggable, a pointer
// pressed on it sets the value.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace ob {

class UiRect;

class Slider : public Component, public PointerHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    UiRect* fillRect = nullptr; // anchored by the slider from the start edge to the value
    UiRect* handleRect = nullptr; // optional knob, placed at the value
    bool draggable = false;

    Slider();
    ~Slider() override;

    float value() const { return value_; }
    // Clamps to the range; calls the listeners when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float fraction);
    void addValueChangedListener(std::function<void(float)> listener);
    void removeAllValueChangedListeners();

    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onCreate() override;

private:
    float clamped(float value) const;
    void refresh();
    void setFromPointer(const PointerEvent& event);

    std::vector<std::function<void(float)>> listeners_;
    float value_ = 0;
};

} // namespace ob
