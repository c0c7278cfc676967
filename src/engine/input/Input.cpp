// The input state behind Input's static interface, in fixed storage so a frame allocates nothing.
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ob {

namespace {

// Per-frame bits of a key or button.
enum : std::uint8_t { Held = 1, WentDown = 2, WentUp = 4 };

// The Count enumerators size the arrays below, so they must stay last in their enums; a key added
// before Count gets its slot without further change.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kAxisCount = static_cast<std::size_t>(GamepadAxis::Count);
constexpr std::size_t kButtonCount = static_cast<std::size_t>(GamepadButton::Count);

// The first touchCount entries of touches are in use, in the order they were pressed. The byte
// arrays hold the Held, WentDown and WentUp bits, indexed by the enum value or mouse button
// number. Axes are stored raw; the dead zone is applied when they are read.
struct State {
    std::array<Touch, Input::kMaximumTouches> touches{};
    int touchCount = 0;
    Vector2 mousePosition{0, 0};
    Vector2 scroll{0, 0};
    std::array<std::uint8_t, Input::kMouseButtonCount> mouse{};
    std::array<std::uint8_t, kKeyCount> keys{};
    std::array<float, kAxisCount> axes{};
    std::array<std::uint8_t, kButtonCount> buttons{};
    bool gamepadConnected = false;
    float deadZone = 0.15f;
};

State& state() {
    // Built at the first call, so input can be fed or read during start-up whatever the order in
    // which other statics are initialised.
    static State s;
    return s;
}

// Flags are set on a change of state alone, so a repeated down does not count as a new press. A
// key pressed and released within one frame ends with WentDown and WentUp but not Held: 0, then 3,
// then 6. Both edges can then still be read in that frame.
void press(std::uint8_t& bits, bool down) {
    const bool held = (bits & Held) != 0;
    if (down && !held) bits = static_cast<std::uint8_t>(bits | Held | WentDown);
    if (!down && held) bits = static_cast<std::uint8_t>((bits & ~Held) | WentUp);
}

// Finds a touch that can still change. Ended and canceled ones are skipped, unlike in
// Input::findTouch, which reports them until endFrame removes them.
Touch* find(int fingerId) {
    State& s = state();
    // The newest touch of a finger wins: an id may come back while its ended touch is still listed.
    for (int i = s.touchCount - 1; i >= 0; --i) {
        Touch& t = s.touches[static_cast<std::size_t>(i)];
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    }
    return nullptr;
}

bool validMouse(int button) {
    return button >= 0 && button < Input::kMouseButtonCount;
}

// Radial dead zone on a stick, rescaled so the output grows from 0 at the dead zone's edge.
Vector2 shapeStick(Vector2 raw, float deadZone) {
    const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    // The second test matters when the dead zone is 0: a centred stick would otherwise divide by a
    // zero length below.
    if (length <= deadZone || length <= 0) return {0, 0};
    // With a dead zone of 0.15, a length of 0.575 becomes 0.425 / 0.85 = 0.5. A corner reading of
    // (1, 1) has length 1.41 and is capped at 1, so each axis gives about 0.71 and diagonals are
    // no faster.
    const float shaped = std::min(1.f, (length - deadZone) / (1 - deadZone));
    return raw * (shaped / length);
}

} // namespace

int Input::touchCount() {
    return state().touchCount;
}

const Touch& Input::touch(int index) {
    State& s = state();
    // An index out of range gets this shared default touch, so callers receive a valid reference
    // even when no finger is down.
    static const Touch none{};
    if (index < 0 || index >= s.touchCount) return none;
    return s.touches[static_cast<std::size_t>(index)];
}

const Touch* Input::findTouch(int fingerId) {
    State& s = state();
    // Searches from the newest entry, so a finger that lifted and came back within the frame gives
    // its new touch. The pointer refers into the frame's array, and endFrame may move another
    // touch into that place, so do not keep it across frames.
    for (int i = s.touchCount - 1; i >= 0; --i)
        if (s.touches[static_cast<std::size_t>(i)].fingerId == fingerId)
            return &s.touches[static_cast<std::size_t>(i)];
    return nullptr;
}

Vector2 Input::mousePosition() {
    return state().mousePosition;
}
bool Input::mouseButton(int b) {
    return validMouse(b) && (state().mouse[static_cast<std::size_t>(b)] & Held);
}
bool Input::mouseButtonDown(int b) {
    return validMouse(b) && (state().mouse[static_cast<std::size_t>(b)] & WentDown);
}
bool Input::mouseButtonUp(int b) {
    return validMouse(b) && (state().mouse[static_cast<std::size_t>(b)] & WentUp);
}
Vector2 Input::mouseScrollDelta() {
    return state().scroll;
}

bool Input::key(Key k) {
    return k < Key::Count && (state().keys[static_cast<std::size_t>(k)] & Held);
}
bool Input::keyDown(Key k) {
    return k < Key::Count && (state().keys[static_cast<std::size_t>(k)] & WentDown);
}
bool Input::keyUp(Key k) {
    return k < Key::Count && (state().keys[static_cast<std::size_t>(k)] & WentUp);
}

float Input::gamepadAxis(GamepadAxis axis) {
    const State& s = state();
    auto raw = [&s](GamepadAxis a) { return s.axes[static_cast<std::size_t>(a)]; };
    switch (axis) {
    case GamepadAxis::LeftX:
    case GamepadAxis::LeftY: {
        // Both axes are needed even when one is asked for, because the dead zone measures the
        // stick's distance from the centre, not each axis alone.
        const Vector2 v = shapeStick({raw(GamepadAxis::LeftX), raw(GamepadAxis::LeftY)}, s.deadZone);
        return axis == GamepadAxis::LeftX ? v.x : v.y;
    }
    case GamepadAxis::RightX:
    case GamepadAxis::RightY: {
        const Vector2 v = shapeStick({raw(GamepadAxis::RightX), raw(GamepadAxis::RightY)}, s.deadZone);
        return axis == GamepadAxis::RightX ? v.x : v.y;
    }
    case GamepadAxis::LeftTrigger:
    case GamepadAxis::RightTrigger: {
        // Triggers rest a little above zero on worn pads; a smaller threshold is enough there.
        const float threshold = s.deadZone * 0.5f;
        const float value = raw(axis);
        // With the default dead zone the threshold is 0.075; a raw 0.5375 gives 0.4625 / 0.925 =
        // 0.5, and a full pull still reaches 1.
        return value <= threshold ? 0.f : std::min(1.f, (value - threshold) / (1 - threshold));
    }
    case GamepadAxis::Count:
        break;
    }
    return 0;
}

bool Input::gamepadButton(GamepadButton b) {
    return b < GamepadButton::Count && (state().buttons[static_cast<std::size_t>(b)] & Held);
}
bool Input::gamepadButtonDown(GamepadButton b) {
    return b < GamepadButton::Count && (state().buttons[static_cast<std::size_t>(b)] & WentDown);
}
bool Input::gamepadButtonUp(GamepadButton b) {
    return b < GamepadButton::Count && (state().buttons[static_cast<std::size_t>(b)] & WentUp);
}
bool Input::gamepadConnected() {
    return state().gamepadConnected;
}
float Input::gamepadDeadZone() {
    return state().deadZone;
}
void Input::setGamepadDeadZone(float deadZone) {
    // The upper limit keeps 1 - deadZone above zero, which shapeStick and the trigger formula
    // divide by.
    state().deadZone = std::clamp(deadZone, 0.f, 0.95f);
}

void Input::pressTouch(int fingerId, const Vector2& position) {
    State& s = state();
    // A second press of a finger that is still down is ignored. Ended touches keep their place
    // until endFrame, so they count towards the limit too.
    if (find(fingerId) || s.touchCount >= kMaximumTouches) return;
    s.touches[static_cast<std::size_t>(s.touchCount++)] =
        Touch{fingerId, position, {0, 0}, TouchPhase::Began};
}

void Input::moveTouch(int fingerId, const Vector2& position) {
    Touch* t = find(fingerId);
    if (!t) return;
    // Adds up over the frame: events at x 10, 13 and 18 leave a delta of 8 from the first
    // position, not just the last 5.
    t->deltaPosition += position - t->position;
    t->position = position;
    // A finger that went down this frame stays "began" so the press is never missed.
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void Input::releaseTouch(int fingerId) {
    if (Touch* t = find(fingerId)) t->phase = TouchPhase::Ended;
}

void Input::releaseTouch(int fingerId, const Vector2& position) {
    // The move has to come first: once the phase is Ended, find() no longer returns this touch and
    // the final position would be lost.
    moveTouch(fingerId, position);
    releaseTouch(fingerId);
}

void Input::cancelTouch(int fingerId) {
    if (Touch* t = find(fingerId)) t->phase = TouchPhase::Canceled;
}

void Input::setMousePosition(const Vector2& position) {
    state().mousePosition = position;
}

void Input::setMouseButton(int button, bool down) {
    if (validMouse(button)) press(state().mouse[static_cast<std::size_t>(button)], down);
}

void Input::addMouseScroll(const Vector2& delta) {
    state().scroll += delta;
}

void Input::setKey(Key k, bool down) {
    // Unknown is refused because every unmapped key arrives under it; storing it would merge
    // unrelated keys into one.
    if (k < Key::Count && k != Key::Unknown) press(state().keys[static_cast<std::size_t>(k)], down);
}

void Input::setGamepadAxis(GamepadAxis axis, float value) {
    if (axis >= GamepadAxis::Count) return;
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // Clamping also absorbs input slightly out of range, such as a stick at -32768 / 32767.
    state().axes[static_cast<std::size_t>(axis)] = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
}

void Input::setGamepadButton(GamepadButton b, bool down) {
    if (b < GamepadButton::Count) press(state().buttons[static_cast<std::size_t>(b)], down);
}

void Input::setGamepadConnected(bool connected) {
    state().gamepadConnected = connected;
    if (!connected) {
        State& s = state();
        s.axes.fill(0);
        // Buttons go through press() rather than being zeroed, so one held at the moment of
        // unplugging still reports up for this frame.
        for (auto& b : s.buttons)
            press(b, false);
    }
}

void Input::releaseAll() {
    State& s = state();
    for (auto& k : s.keys)
        press(k, false);
    for (auto& m : s.mouse)
        press(m, false);
    for (auto& b : s.buttons)
        press(b, false);
    s.axes.fill(0);
    for (int i = 0; i < s.touchCount; ++i) {
        Touch& t = s.touches[static_cast<std::size_t>(i)];
        // A touch that ended normally this frame keeps its Ended phase, so a finished tap is not
        // turned into a cancel.
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    }
}

void Input::reset() {
    // The dead zone is a setting rather than input, so it outlives the reset.
    const float deadZone = state().deadZone;
    state() = State{};
    state().deadZone = deadZone;
}

void Input::endFrame() {
    State& s = state();
    // Drops both edge bits and keeps Held. This has to run after the frame's readers, or they
    // would miss the presses, and before the next frame's events are fed in.
    auto age = [](std::uint8_t& bits) { bits = static_cast<std::uint8_t>(bits & Held); };
    for (auto& k : s.keys)
        age(k);
    for (auto& m : s.mouse)
        age(m);
    for (auto& b : s.buttons)
        age(b);
    s.scroll = {0, 0};

    // Closes the gaps in place and keeps the order: of A, an ended B, and C, the list becomes A,
    // C. kept is at most i, so a write cannot overwrite a touch not yet looked at.
    int kept = 0;
    for (int i = 0; i < s.touchCount; ++i) {
        Touch t = s.touches[static_cast<std::size_t>(i)];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        s.touches[static_cast<std::size_t>(kept++)] = t;
    }
    s.touchCount = kept;
}

} // namespace ob
