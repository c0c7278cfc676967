#include "game/text/MultilingualText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace ob::game {

void MultilingualText::showIfChanged() {
    if (language_.changed() && text_) text_->setText(textFor(SystemLanguage::current()));
}

void MultilingualText::onCreate() {
    text_ = gameObject().getComponent<Text>();
    secondsLeft_ = tuning.autoDestroyTime;
    showIfChanged();
}

// A label shown again after a change of language shows the new text from its first frame.
void MultilingualText::onEnable() {
    showIfChanged();
}

void MultilingualText::onFrame() {
    showIfChanged();
    if (!tuning.autoDestroy) return;
    secondsLeft_ -= Time::deltaTime();
    if (secondsLeft_ < 0) gameObject().destroy();
}

} // namespace ob::game
