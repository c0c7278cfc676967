/*
 * Turns one bar's state into the number in its label. Each frame onFrame() takes the first source
 * that is wired, countdown before gauge before slider, converts it to a whole number and passes it
 * to show().
 */
#include "scenes/BarFigure.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/powerups/PowerUpSlider.h"
#include "game/text/Texts.h"

#include <algorithm>
#include <cmath>

namespace ob::scenes {

int BarFigure::percent(float fraction) {
    const float clamped = std::clamp(fraction, 0.f, 1.f);
    const int rounded = static_cast<int>(std::lround(clamped * 100));
    // Rounding alone would turn 0.004 into 0 and 0.996 into 100; these limits make them 1 and 99.
    return std::clamp(rounded, clamped > 0 ? 1 : 0, clamped < 1 ? 99 : 100);
}

int BarFigure::secondsLeft(float duration, float elapsed) {
    return std::max(0, static_cast<int>(std::ceil(duration - elapsed)));
}

void BarFigure::onStart() {
    onFrame();
}

void BarFigure::onFrame() {
    if (wiring.countdown)
        show(secondsLeft(wiring.countdown->duration(), wiring.countdown->nextHide()), true);
    else if (wiring.gauge)
        show(percent(wiring.gauge->fillAmount), false);
    else if (wiring.slider)
        show(percent(wiring.slider->normalizedValue()), false);
}

void BarFigure::show(int number, bool seconds) {
    const bool newLanguage = language_.changed();
    // shown_ starts at -1, which neither conversion can return, so the first call with a label
    // always writes.
    if (!wiring.label || (number == shown_ && seconds == shownSeconds_ && !newLanguage)) return;
    shown_ = number;
    shownSeconds_ = seconds;
    game::Texts::withNumber(seconds ? game::TextId::SecondsFigure : game::TextId::PercentFigure, number,
                            line_);
    wiring.label->setText(line_);
}

} // namespace ob::scenes
