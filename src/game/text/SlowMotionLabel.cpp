/*
 * Lowers the global time scale while the label is up, then shrinks the object and sets the scale
 * to 1 as it is destroyed. Timing uses unscaled time, so the slowdown does not stretch its own
 * countdown.
 */
#include "game/text/SlowMotionLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/WorldText.h"

namespace ob::game {

namespace {
// Share of the remaining size lost per real second while it shrinks away.
constexpr float kShrinkRate = 2;
} // namespace

void SlowMotionLabel::showIfChanged() {
    if (!language_.changed()) return;
    if (const std::string* chosen = textFor(SystemLanguage::current()); chosen && wiring.text)
        wiring.text->setText(*chosen);
}

void SlowMotionLabel::onStart() {
    showIfChanged();
}

void SlowMotionLabel::onFrame() {
    showIfChanged();
    const float realStep = Time::unscaledDeltaTime();
    if (Time::timeScale() > tuning.slowestTimeScale)
        Time::setTimeScale(Time::timeScale() - tuning.slowDownRate * realStep);
    timePassed_ += realStep;
    if (timePassed_ > tuning.shrinkAt) {
        transform().setLocalScale(
            math::lerp(transform().localScale(), Vector3{0, 0, 0}, kShrinkRate * realStep));
        // Each lerp takes a share of what is left, so a length limit ends the shrinking. A uniform
        // scale of 1 has length about 1.73; the label goes once each axis is below about 0.58.
        if (math::length(transform().localScale()) < 1) {
            Time::setTimeScale(1);
            gameObject().destroy();
        }
    }
}

} // namespace ob::game
