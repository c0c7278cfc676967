// How a label learns that the player's language changed: every component that writes a text in
// the player's language keeps one and writes its text again when it reports a change, so a choice
// made in the settings reaches every label in the frame after it.
#pragma once

#include "platform/language/SystemLanguage.h"

#include <optional>

namespace ob::game {

class LanguageWatch {
public:
    // True at the first call and whenever the language the player reads is not the one of the
    // last call; the language is then taken as seen.
    bool changed();

private:
    std::optional<Language> seen_;
};

} // namespace ob::game
