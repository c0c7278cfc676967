// A label in the 3D scene in the player's language (following a change made while it is up): while
// it is up the game slows down, after a few real seconds it shrinks away and normal speed returns.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"
#include "game/text/PerLanguage.h"
#include "platform/language/SystemLanguage.h"

#include <string>

namespace ob {
class WorldText;
}

namespace ob::game {

class SlowMotionLabel : public Component {
public:
    struct Tuning {
        PerLanguage<std::string> texts; // the label in each language; another keeps the text it was given
        float shrinkAt = 4; // real seconds up before it shrinks away, >= 0
        float slowestTimeScale = 0.3f; // time scale it slows the game to, 0..1
        float slowDownRate = 1; // time scale lost per real second while slowing, > 0
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        WorldText* text = nullptr; // the label it writes to
    };
    Wiring wiring;

    // This label's text in a language; null for a language the game is not written in (the label
    // keeps the text it was given).
    const std::string* textFor(Language language) const { return tuning.texts.find(language); }

    void onStart() override;
    void onFrame() override;

private:
    void showIfChanged();

    float timePassed_ = 0;
    LanguageWatch language_;
};

} // namespace ob::game
