// The player's language choice in the settings: stored, and applied over the device's language.
#pragma once

#include "platform/language/SystemLanguage.h"

#include <optional>
#include <string>

namespace ob::game {

class LanguageChoice {
public:
    // Reads the stored choice and applies it; a store without one follows the device.
    static void apply();
    // The stored choice; nullopt when the game follows the device (or the stored code is unknown).
    static std::optional<Language> stored();
    // Stores and applies a choice; nullopt goes back to the device's language.
    static void choose(std::optional<Language> language);
    // The next choice in the settings row's cycle: device, then each language
    // in the order of Language, then device again.
    static std::optional<Language> next(std::optional<Language> language);
    // Moves the stored choice one step along the cycle.
    static void chooseNext();
    // What the settings row shows for a choice: "Device" (in the player's language) or the
    // language's own name.
    static std::string label(std::optional<Language> language);
};

} // namespace ob::game
