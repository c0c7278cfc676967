// The on-screen stick: a base image that captures a finger or the mouse pressed inside it, and a
// knob image drawn at the direction. Keys (W/S, A/D, arrows) and the gamepad's left stick and
// pad push it too, so the desktop plays the same game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/PointerHandler.h"

namespace ob {

class UiRect;

class FixedJoystick : public Component, public PointerHandler, public SingleInstance<FixedJoystick> {
public:
    // The knob's rectangle, a child of the stick's base (this object, which has a UiRect).
    UiRect* knob = nullptr;
    // Directions shorter than this read as zero, so a resting thumb does not drift.
    float deadZone = 0.1f;
    // How far the knob travels, as a fraction of the base's radius.
    float knobRange = 1;
    bool useKeys = true;
    bool useGamepad = true;

    // Each component in -1..1, the length at most 1; zero while the stick is hidden.
    Vector2 direction() const;
    float horizontal() const { return direction().x; }
    float vertical() const { return direction().y; }
    // A finger or the mouse holds the stick.
    bool isHeld() const { return pointerId_ != kNoPointer; }

    void onCreate() override;
    void onDisable() override;
    void onFrame() override;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    static constexpr int kNoPointer = -1000000;

    Vector2 pointerDirection(const Vector2& screenPoint) const;
    Vector2 keyAndPadDirection() const;

    int pointerId_ = kNoPointer;
    Vector2 pointer_{0, 0}; // the direction the held pointer gives
};

} // namespace ob
