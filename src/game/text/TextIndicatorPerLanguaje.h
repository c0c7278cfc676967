// A label in the 3D scene in the player's language (following a change made while it is up): while
// it is up the game slows down, after a few real seconds it shrinks away and normal speed returns.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"
#include "platform/language/SystemLanguage.h"

#include <string>

namespace ob {
class WorldText;
}

namespace ob::game {

class TextIndicatorPerLanguaje : public Component {
public:
    WorldText* text = nullptr;
    float shrinkAt = 4;
    float timePassed = 0;
    std::string Ingles;
    std::string Español;
    std::string Frances;
    std::string Russo;
    std::string Portugese;
    std::string aleman;
    std::string neerlandes;
    std::string italiano;
    float maxSlowMotion = 0.3f;
    float slowMotionLerpSleep = 1;

    // This label's text in a language; null for a language not among the eight (the label keeps
    // the text it was given).
    const std::string* textFor(Language language) const;

    void onStart() override;
    void onFrame() override;

private:
    void showIfChanged();
    LanguageWatch language_;
};

} // namespace ob::game
