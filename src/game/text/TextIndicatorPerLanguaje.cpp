/*
 * Writes the label in the current language, slows the game through the global time scale, and
 * after shrinkAt real seconds shrinks the object until it is destroyed. Slowdown and countdown
 * both run on unscaled time, which the lowered scale does not affect.
 */
#include "game/text/TextIndicatorPerLanguaje.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/WorldText.h"

namespace ob::game {

const std::string* TextIndicatorPerLanguaje::textFor(Language language) const {
    switch (language) {
    case Language::English: return &Ingles;
    case Language::Spanish: return &Español;
    case Language::French: return &Frances;
    case Language::German: return &aleman;
    case Language::Russian: return &Russo;
    case Language::Portuguese: return &Portugese;
    case Language::Italian: return &italiano;
    case Language::Dutch: return &neerlandes;
    case Language::Other: break;
    }
    // Null makes showIfChanged() leave the label's present text in place.
    return nullptr;
}

void TextIndicatorPerLanguaje::showIfChanged() {
    if (!language_.changed()) return;
    if (const std::string* chosen = textFor(SystemLanguage::current()); chosen && text) text->setText(*chosen);
}

void TextIndicatorPerLanguaje::onStart() { showIfChanged(); }

void TextIndicatorPerLanguaje::onFrame() {
    showIfChanged();
    const float realStep = Time::unscaledDeltaTime();
    if (Time::timeScale() > maxSlowMotion) Time::setTimeScale(Time::timeScale() - slowMotionLerpSleep * realStep);
    timePassed += realStep;
    if (timePassed > shrinkAt) {
        // With a real step of 0.02 s the factor is 0.04, so a scale of 1 becomes 0.96, then about
        // 0.92.
        transform().setLocalScale(math::lerp(transform().localScale(), Vector3{0, 0, 0}, 2 * realStep));
        if (math::length(transform().localScale()) < 1) {
            // The time scale outlives this object, so it is put back before the object goes.
            Time::setTimeScale(1);
            gameObject().destroy();
        }
    }
}

} // namespace ob::game
