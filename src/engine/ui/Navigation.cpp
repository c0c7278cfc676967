// Key and gamepad moves between widgets, and the highlight that shows where they are.
#include "engine/ui/Navigation.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

#include <cmath>

namespace ob {

namespace {

// Turns key, gamepad and stick input into moves of one current place, given as column, row and
// item indices. onFrame() reads the input and either reveals the highlight, moves or presses; the
// move functions look for a shown widget and pass it to land(), which stores the place. onGui()
// fits the highlight around the widget at that place. Places are checked against the columns on
// each lookup, since the columns are public and may change at any time.
constexpr float kStickPress = 0.6f;

bool pressed(Key a, Key b, GamepadButton pad) {
    return Input::keyDown(a) || Input::keyDown(b) || Input::gamepadButtonDown(pad);
}

bool pointerWentDown() {
    if (Input::mouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::touch(i).phase == TouchPhase::Began) return true;
    return false;
}

} // namespace

GameObject* Navigation::focused() const {
    if (!keysInUse_) return nullptr;
    const Item* item = at(place_);
    return item && shown(place_) ? item->object : nullptr;
}

// Null for an index out of range at any level; the search loops rely on this to stop at the end of
// a row.
const Navigation::Item* Navigation::at(const Place& p) const {
    if (p.column < 0 || p.column >= static_cast<int>(columns.size())) return nullptr;
    const Column& column = columns[static_cast<std::size_t>(p.column)];
    if (p.row < 0 || p.row >= static_cast<int>(column.size())) return nullptr;
    const Row& row = column[static_cast<std::size_t>(p.row)];
    if (p.item < 0 || p.item >= static_cast<int>(row.size())) return nullptr;
    return &row[static_cast<std::size_t>(p.item)];
}

bool Navigation::shown(const Place& p) const {
    const Item* item = at(p);
    return item && item->object && item->object->activeInHierarchy();
}

// A negative row starts from the first. When nothing from there on is shown, the place stays as it
// was; the highlight itself is not switched on here.
void Navigation::focus(int column, int row) {
    if (column < 0 || column >= static_cast<int>(columns.size())) return;
    const int rows = static_cast<int>(columns[static_cast<std::size_t>(column)].size());
    for (int r = std::max(row, 0); r < rows; ++r)
        for (Place p{column, r, 0}; at(p); ++p.item)
            if (shown(p)) return land(p);
}

// The place must be valid, as its column indexes lastRow_, which is grown first in case columns
// were added since onEnable(). onFocus runs last, when the new place is already stored, and only
// if the place really changed.
void Navigation::land(const Place& p) {
    const bool moved = p.column != place_.column || p.row != place_.row || p.item != place_.item;
    if (lastRow_.size() < columns.size()) lastRow_.resize(columns.size(), 0);
    lastRow_[static_cast<std::size_t>(p.column)] = p.row;
    place_ = p;
    if (const Item* item = at(p); moved && item && item->onFocus) item->onFocus();
}

// Rows without a shown widget are skipped, and past the last one the highlight stays put. From
// item 3 into a row of two, items 3 and 2 do not exist, so it lands on item 1 if that is shown.
void Navigation::moveVertically(int step) {
    const int rows = place_.column < static_cast<int>(columns.size())
                         ? static_cast<int>(columns[static_cast<std::size_t>(place_.column)].size())
                         : 0;
    for (int r = place_.row + step; r >= 0 && r < rows; r += step) {
        // The same place along the row, or the nearest shown one before it.
        for (Place p{place_.column, r, place_.item}; p.item >= 0; --p.item)
            if (shown(p)) return land(p);
        // Reached when nothing at or before the old item is shown, so this finds the ones after
        // it.
        for (Place p{place_.column, r, 0}; at(p); ++p.item)
            if (shown(p)) return land(p);
    }
}

// A highlighted slider takes the step itself, so left and right do not leave it. Otherwise the
// search goes along the row past hidden items, then into the neighbouring column.
void Navigation::moveAcross(int step) {
    if (const Item* item = at(place_); item && shown(place_))
        if (auto* slider = item->object->getComponent<Slider>()) {
            slider->setValue(slider->value() + step * sliderStep * (slider->maxValue - slider->minValue));
            return;
        }
    for (Place p{place_.column, place_.row, place_.item + step}; at(p); p.item += step)
        if (shown(p)) return land(p);
    const int column = place_.column + step;
    if (column < 0 || column >= static_cast<int>(columns.size())) return;
    const int remembered =
        column < static_cast<int>(lastRow_.size()) ? lastRow_[static_cast<std::size_t>(column)] : 0;
    // Returns to the row last used in that column if its first item is shown, else searches from
    // the top.
    if (Place p{column, remembered, 0}; shown(p)) return land(p);
    focus(column, 0);
}

void Navigation::press() {
    const Item* item = at(place_);
    if (!item || !shown(place_)) return;
    if (auto* button = item->object->getComponent<Button>()) button->click();
    if (auto* toggle = item->object->getComponent<Toggle>(); toggle && toggle->interactable)
        toggle->setIsOn(!toggle->isOn());
}

// Starts from the first place with the highlight hidden, so the first key only reveals it.
void Navigation::onEnable() {
    place_ = {};
    lastRow_.assign(columns.size(), 0);
    stickHeld_ = true; // a stick already pushed when the panel opens moves nothing
    show(false);
}

void Navigation::onFrame() {
    if (pointerWentDown()) show(false);
    const float stick = Input::gamepadAxis(GamepadAxis::LeftY);
    const float across = Input::gamepadAxis(GamepadAxis::LeftX);
    const bool stickOut = std::abs(stick) > kStickPress || std::abs(across) > kStickPress;
    // Only the crossing of the threshold counts, so a stick held out gives one step until both
    // axes return within it.
    const bool stickMoved = stickOut && !stickHeld_;
    stickHeld_ = stickOut;

    int vertical = 0, horizontal = 0;
    // Up is -1 because it leads to a lower row index. When opposite directions come in the same
    // frame, the later test wins.
    if (pressed(Key::Up, Key::W, GamepadButton::DpadUp) || (stickMoved && stick > kStickPress)) vertical = -1;
    if (pressed(Key::Down, Key::S, GamepadButton::DpadDown) || (stickMoved && stick < -kStickPress))
        vertical = 1;
    if (pressed(Key::Left, Key::A, GamepadButton::DpadLeft) || (stickMoved && across < -kStickPress))
        horizontal = -1;
    if (pressed(Key::Right, Key::D, GamepadButton::DpadRight) || (stickMoved && across > kStickPress))
        horizontal = 1;
    const bool activate = pressed(Key::Enter, Key::Space, GamepadButton::A);
    if (!vertical && !horizontal && !activate) return;

    if (!keysInUse_ || !shown(place_)) {
        // The first key shows where the highlight is before it moves anything.
        show(true);
        // The current column is tried first, then the first column; if both are hidden nothing is
        // highlighted.
        if (!shown(place_)) focus(place_.column, 0);
        if (!shown(place_)) focus(0, 0);
        return;
    }
    // One action per frame: vertical beats horizontal, and both beat a press.
    if (vertical)
        moveVertically(vertical);
    else if (horizontal)
        moveAcross(horizontal);
    else
        press();
}

void Navigation::onGui() {
    if (!highlight) return;
    GameObject* target = focused();
    const UiRect* rect = target ? target->getComponent<UiRect>() : nullptr;
    // Also clears keysInUse_ when the widget has been hidden or has no rectangle, so the next key
    // reveals the highlight again before it moves.
    show(keysInUse_ && rect);
    if (!rect) return;
    const Rect area = rect->screenRect();
    const Vector3 scale = highlight->transform().lossyScale();
    // The size below divides by this scale.
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return;
    const Vector3 local = highlight->transform().localScale();
    // Converts screen pixels to the highlight's size units, leaving its own local scale out of the
    // division. An area 200 wide at a total scale of 2, local scale 1 and margin 4 gives 200 / 2 +
    // 8 = 108.
    highlight->size = {area.width / scale.x * local.x + 2 * highlightMargin,
                       area.height / scale.y * local.y + 2 * highlightMargin};
    highlight->transform().setPosition({area.x + area.width / 2, area.y + area.height / 2, 0});
}

void Navigation::show(bool keysInUse) {
    keysInUse_ = keysInUse;
    if (highlight) highlight->gameObject().setActive(keysInUse);
}

} // namespace ob
