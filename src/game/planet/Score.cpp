#include "game/planet/Score.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/language/SystemLanguage.h"

namespace ob::game {

namespace {
const char* progressLabel(Language language) {
    switch (language) {
    case Language::English: return "Progress of the planet";
    case Language::Spanish: return "Progreso del planeta";
    case Language::French: return "Le progrès de la planète";
    case Language::Russian: return "Прогресс планеты";
    case Language::Portuguese: return "O progresso do planeta";
    case Language::German: return "Der Fortschritt des Planeten";
    case Language::Italian: return "Il progresso del pianeta";
    case Language::Dutch: return "Vooruitgang van de planeet";
    case Language::Other: break;
    }
    return nullptr; // other languages keep the label's own text
}
} // namespace

void Score::onCreate() {
    registerInstance(this);
    slider = gameObject().getComponentInChildren<Slider>();
}

void Score::onStart() {
    text = gameObject().getComponent<Text>();
    if (const char* label = progressLabel(SystemLanguage::current()); label && text) text->setText(label);
}

void Score::UpdateProgress(float percentProgress) {
    if (slider) slider->setValue(percentProgress);
}

} // namespace ob::game
