/*
 * Shows the planet's progress on a slider and keeps its label in the current language. The label
 * is checked every frame, while the slider moves just when updateProgress is called.
 */
#include "game/planet/Score.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/text/Texts.h"
#include "platform/language/SystemLanguage.h"

namespace ob::game {

void Score::onCreate() {
    registerInstance(this);
    slider_ = gameObject().getComponentInChildren<Slider>();
}

void Score::onStart() {
    text_ = gameObject().getComponent<Text>();
    // Kept before the first translation replaces it, so that it can come back for an unlisted
    // language.
    if (text_) sceneText_ = text_->text();
    showIfChanged();
}

void Score::onFrame() {
    showIfChanged();
}

void Score::showIfChanged() {
    if (!language_.changed() || !text_) return;
    // Another language than the eight keeps the label's own text.
    const Language language = SystemLanguage::current();
    if (language == Language::Other)
        text_->setText(sceneText_);
    else
        text_->setText(Texts::get(TextId::ProgressOfThePlanet, language));
}

void Score::updateProgress(float percentProgress) {
    if (slider_) slider_->setValue(percentProgress);
}

} // namespace ob::game
