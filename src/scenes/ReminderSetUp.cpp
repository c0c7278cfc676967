/*
 * Gives the scene one MobileNotificationManager and copies the reminder's title and body into it,
 * once for each of its eight languages.
 */
#include "scenes/ReminderSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/MobileNotificationManager.h"
#include "game/text/Texts.h"

namespace ob::scenes {

void addReminder(Scene& scene) {
    using game::TextId;
    using game::Texts;
    auto& m = scene.createObject("MobileNotificationManager").addComponent<game::MobileNotificationManager>();
    // Looks both texts up by an explicit language rather than the player's current one, so a ninth
    // language needs its own pair of fields and one more call below.
    const auto fill = [](std::string& title, std::string& text, Language language) {
        title = Texts::get(TextId::ReminderTitle, language);
        text = Texts::get(TextId::ReminderBody, language);
    };
    fill(m.tituloIngles, m.textoIngles, Language::English);
    fill(m.tituloEspañol, m.textoEspañol, Language::Spanish);
    fill(m.tituloFrances, m.textoFrances, Language::French);
    fill(m.tituloAleman, m.textoAleman, Language::German);
    fill(m.tituloRuso, m.textoRuso, Language::Russian);
    fill(m.tituloPortuges, m.textoPortuges, Language::Portuguese);
    fill(m.tituloItaliano, m.textoItaliano, Language::Italian);
    fill(m.tituloNeerlandes, m.textoNeerlandes, Language::Dutch);
}

} // namespace ob::scenes
