// An on/off switch: each click flips it and tells the listeners. Its state shows on the graphics
// it is given, each optional: a mark shown while on (a check mark, the word ON), one shown while
// off, parts painted in the state's colours (a track, a knob) and a knob that sits at the track's
// right end when on and at its left end when off. While a pointer or key holds it, all darken.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <vector>

namespace ob {

class Graphic;
class UiRect;

class Toggle : public Component, public PointerHandler {
public:
    bool interactable = true;
    Graphic* graphic = nullptr; // enabled while on
    Graphic* offGraphic = nullptr; // enabled while off
    // A part painted in the colour of the state (a track, the knob's face, a rim).
    struct Paint {
        Graphic* graphic = nullptr;
        Color on = Color::white();
        Color off = Color::white();
    };
    std::vector<Paint> paints;
    // Placed knobTravel to the right of its anchor when on, as far to the left when off.
    UiRect* knob = nullptr;
    float knobTravel = 0;
    // Over every part above while it is held.
    Color pressedTint{0.45f, 0.45f, 0.45f, 1};

    Toggle();
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    // Calls the listeners when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void addValueChangedListener(std::function<void(bool)> listener);
    void removeAllValueChangedListeners();
    // Held by at least one pointer or key.
    bool isPressed() const { return pressCount_ > 0; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onCreate() override;
    void onDisable() override;

private:
    void refresh();
    void showPressed();

    std::vector<std::function<void(bool)>> listeners_;
    bool isOn_ = false;
    int pressCount_ = 0;
};

} // namespace ob
