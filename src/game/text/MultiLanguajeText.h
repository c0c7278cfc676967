// A screen label that shows one of its eight texts, chosen by the player's language when it is
// created (and again if the player picks another language in the settings), and that may remove
// itself after a few seconds of game time.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"
#include "platform/language/SystemLanguage.h"

#include <string>

namespace ob {
class Text;
}

namespace ob::game {

class MultiLanguajeText : public Component {
public:
    Text* text = nullptr;
    std::string ingles;
    std::string español;
    std::string frances;
    std::string aleman;
    std::string ruso;
    std::string portuges;
    std::string italiano;
    std::string neerlandes;
    bool autodestroy = false;
    float autoDestroyTime = 6;

    // The text this label shows in a language; English for any language not among the eight.
    const std::string& textFor(Language language) const;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    void showIfChanged();
    LanguageWatch language_;
};

} // namespace ob::game
