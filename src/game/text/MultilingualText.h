// A screen label that shows its text in the player's language, chosen when it is created (and again
// if the player picks another language in the settings), and that may remove itself after a few
// seconds of game time.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"
#include "game/text/PerLanguage.h"
#include "platform/language/SystemLanguage.h"

#include <string>

namespace ob {
class Text;
}

namespace ob::game {

class MultilingualText : public Component {
public:
    struct Tuning {
        PerLanguage<std::string> texts; // the label in each language; another language shows English's
        bool autoDestroy = false; // whether the label removes its object after autoDestroyTime
        float autoDestroyTime = 6; // seconds of game time, read at creation
    };
    Tuning tuning;

    // The text this label shows in a language; English for a language the game is not written in.
    const std::string& textFor(Language language) const { return tuning.texts[language]; }

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    void showIfChanged();

    Text* text_ = nullptr;
    float secondsLeft_ = 0;
    LanguageWatch language_;
};

} // namespace ob::game
