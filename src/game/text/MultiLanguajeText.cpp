/*
 * Shows the label's text in the current language, compares that language each frame to catch a
 * change, and optionally counts down to the label's removal.
 */
#include "game/text/MultiLanguajeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace ob::game {

const std::string& MultiLanguajeText::textFor(Language language) const {
    switch (language) {
    case Language::English: return ingles;
    case Language::Spanish: return español;
    case Language::French: return frances;
    case Language::German: return aleman;
    case Language::Russian: return ruso;
    case Language::Portuguese: return portuges;
    case Language::Italian: return italiano;
    case Language::Dutch: return neerlandes;
    case Language::Other: break;
    }
    return ingles;
}

void MultiLanguajeText::show(Language language) {
    // Recorded even without a Text component, so onFrame does not call this again every frame.
    shown_ = language;
    if (text) text->setText(textFor(language));
}

void MultiLanguajeText::onCreate() {
    text = gameObject().getComponent<Text>();
    show(SystemLanguage::current());
}

void MultiLanguajeText::onFrame() {
    if (const Language language = SystemLanguage::current(); language != shown_) show(language);
    if (!autodestroy) return;
    // Game time, so the countdown slows with the time scale and stands still at zero.
    autoDestroyTime -= Time::deltaTime();
    if (autoDestroyTime < 0) gameObject().destroy();
}

} // namespace ob::game
