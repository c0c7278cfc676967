/*
 * Writes the label's text on creation, on enabling and during frames, but only when LanguageWatch
 * reports a change.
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

void MultiLanguajeText::showIfChanged() {
    if (language_.changed() && text) text->setText(textFor(SystemLanguage::current()));
}

void MultiLanguajeText::onCreate() {
    text = gameObject().getComponent<Text>();
    // Needs text fetched first: changed() marks the language as seen even without a label, so
    // nothing would be written until the next change.
    showIfChanged();
}

// A label shown again after a change of language shows the new text from its first frame.
void MultiLanguajeText::onEnable() { showIfChanged(); }

void MultiLanguajeText::onFrame() {
    showIfChanged();
    if (!autodestroy) return;
    autoDestroyTime -= Time::deltaTime();
    // Reaching zero is not enough: from 6 in steps of 0.5, twelve frames give 0 and the thirteenth
    // destroys the object.
    if (autoDestroyTime < 0) gameObject().destroy();
}

} // namespace ob::game
