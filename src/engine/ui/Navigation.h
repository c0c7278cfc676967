// Lets keys and a gamepad work a panel of widgets: the arrow keys, W/A/S/D, the gamepad's pad and
// left stick move a highlight between them, and Enter, Space or the gamepad's A presses the
// highlighted one (a button clicks, a toggle flips); left and right step a highlighted slider.
// The widgets are laid out in columns of rows; one whose object is hidden is passed over, so the
// rows of pages not shown drop out by themselves. The highlight shows from the first key and
// goes at the next press of a mouse button or a finger.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace ob {

class GameObject;
class UiRect;

class Navigation : public Component {
public:
    struct Item {
        GameObject* object = nullptr; // carries the Button, Toggle or Slider
        std::function<void()> onFocus; // called when the highlight comes to it (may be empty)
    };
    using Row = std::vector<Item>;
    using Column = std::vector<Row>;

    std::vector<Column> columns;
    // Placed around the highlighted widget, `highlightMargin` reference units outside it; shown
    // only while keys are in use.
    UiRect* highlight = nullptr;
    float highlightMargin = 4;
    // The share of a slider's range one step moves.
    float sliderStep = 0.1f;

    // The highlighted widget's object, or null before the first key.
    GameObject* focused() const;
    // Highlights the first shown widget of that row (the first shown one after it when hidden).
    void focus(int column, int row);

    void onEnable() override;
    void onFrame() override;
    void onGui() override;

private:
    struct Place {
        int column = 0, row = 0, item = 0;
    };
    void moveVertically(int step);
    void moveAcross(int step);
    void press();
    bool shown(const Place& place) const;
    const Item* at(const Place& place) const;
    void land(const Place& place);
    void show(bool keysInUse);

    Place place_;
    std::vector<int> lastRow_; // per column, the row the highlight left it from
    bool keysInUse_ = false;
    // The left stick counts as a press when it crosses this far, and again only after it returns.
    bool stickHeld_ = false;
};

} // namespace ob
