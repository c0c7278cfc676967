#include "game/planet/Score.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/text/Texts.h"
#include "platform/language/SystemLanguage.h"

namespace ob::game {

void Score::onCreate() {
    registerInstance(this);
    slider = gameObject().getComponentInChildren<Slider>();
}

void Score::onStart() {
    text = gameObject().getComponent<Text>();
    if (text) sceneText_ = text->text();
    showIfChanged();
}

void Score::onFrame() { showIfChanged(); }

void Score::showIfChanged() {
    if (!language_.changed() || !text) return;
    // Another language than the eight keeps the label's own text.
    const Language language = SystemLanguage::current();
    if (language == Language::Other)
        text->setText(sceneText_);
    else
        text->setText(Texts::get(TextId::ProgressOfThePlanet, language));
}

void Score::UpdateProgress(float percentProgress) {
    if (slider) slider->setValue(percentProgress);
}

} // namespace ob::game
