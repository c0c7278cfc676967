// Stick direction from the holding pointer or from keys and the gamepad, and the knob that shows it.
#include "platform/controls/FixedJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace ob {

namespace {
// Shortens a vector longer than 1 to length 1 and keeps its direction: (1, 1) becomes about (0.71,
// 0.71). Shorter ones pass unchanged, so zero is never divided.
Vector2 clampToCircle(const Vector2& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1 ? v / length : v;
}
} // namespace

void FixedJoystick::onCreate() {
    registerInstance(this);
}

void FixedJoystick::onDisable() {
    // A hidden stick lets go; the finger's later release finds nothing to undo.
    pointerId_ = kNoPointer;
    pointer_ = {0, 0};
    if (knob) knob->setAnchoredPosition({0, 0});
}

// The point's offset from the base's centre, in units of half its shorter side: on a 200 by 100
// base, 25 to the right of centre gives (0.5, 0). A base without a UiRect or without area gives
// zero.
Vector2 FixedJoystick::pointerDirection(const Vector2& screenPoint) const {
    const UiRect* base = gameObject().getComponent<UiRect>();
    if (!base) return {0, 0};
    const Rect r = base->localRect();
    const float radius = std::min(r.width, r.height) * 0.5f;
    if (radius <= 0) return {0, 0};
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return clampToCircle((base->screenToLocal(screenPoint) - centre) / radius);
}

Vector2 FixedJoystick::keyAndPadDirection() const {
    Vector2 d{0, 0};
    if (useKeys) {
        if (Input::key(Key::W) || Input::key(Key::Up)) d.y += 1;
        if (Input::key(Key::S) || Input::key(Key::Down)) d.y -= 1;
        if (Input::key(Key::D) || Input::key(Key::Right)) d.x += 1;
        if (Input::key(Key::A) || Input::key(Key::Left)) d.x -= 1;
    }
    if (useGamepad) {
        d.x += Input::gamepadAxis(GamepadAxis::LeftX);
        d.y += Input::gamepadAxis(GamepadAxis::LeftY);
        if (Input::gamepadButton(GamepadButton::DpadUp)) d.y += 1;
        if (Input::gamepadButton(GamepadButton::DpadDown)) d.y -= 1;
        if (Input::gamepadButton(GamepadButton::DpadRight)) d.x += 1;
        if (Input::gamepadButton(GamepadButton::DpadLeft)) d.x -= 1;
    }
    // Keys, stick and pad add up, so opposite keys cancel and D with a full stick right gives 2.
    // Each axis is cut to 1 before the circle: (2, 1) becomes (1, 1) and a true diagonal, where
    // the circle alone would lean it to the right.
    d.x = std::clamp(d.x, -1.f, 1.f);
    d.y = std::clamp(d.y, -1.f, 1.f);
    return clampToCircle(d);
}

// A held pointer shuts out keys and gamepad altogether, even while it rests at the centre. The
// dead zone cuts without rescaling: at 0.1, a length of 0.09 reads as zero and 0.2 stays 0.2.
Vector2 FixedJoystick::direction() const {
    if (!isActiveAndEnabled()) return {0, 0};
    const Vector2 d = isHeld() ? pointer_ : keyAndPadDirection();
    return std::sqrt(d.x * d.x + d.y * d.y) < deadZone ? Vector2{0, 0} : d;
}

void FixedJoystick::onFrame() {
    if (!knob) return;
    const UiRect* base = gameObject().getComponent<UiRect>();
    const Vector2 size = base ? base->rectSize() : Vector2{0, 0};
    const float radius = std::min(size.x, size.y) * 0.5f * knobRange;
    // Drawn from direction(), so the knob also follows keys and the gamepad, and stays centred
    // inside the dead zone.
    knob->setAnchoredPosition(direction() * radius);
}

void FixedJoystick::onPointerDown(const PointerEvent& event) {
    if (isHeld() || event.fromKey) return; // the first finger keeps the stick
    pointerId_ = event.pointerId;
    pointer_ = pointerDirection(event.position);
}

void FixedJoystick::onPointerDrag(const PointerEvent& event) {
    if (event.pointerId == pointerId_) pointer_ = pointerDirection(event.position);
}

void FixedJoystick::onPointerUp(const PointerEvent& event) {
    // Another finger's release must not let go of the stick for the one that holds it.
    if (event.pointerId != pointerId_) return;
    pointerId_ = kNoPointer;
    pointer_ = {0, 0};
}

} // namespace ob
