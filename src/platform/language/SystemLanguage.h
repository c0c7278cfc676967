// The device's system language, told apart among the eight languages the game is written in.
#pragma once

#include <optional>
#include <string_view>

namespace ob {

enum class Language { English, Spanish, French, German, Russian, Portuguese, Italian, Dutch, Other };

class SystemLanguage {
public:
    // The device language, read once from the platform (SDL's preferred locales, else $LANG).
    static Language current();
    // Replaces the device language (tests, and --language on the command line); nullopt restores it.
    static void setOverride(std::optional<Language> language);
    // "fr_FR.UTF-8", "pt-BR", "ru" ... to a language; anything else is Other.
    static Language fromLocale(std::string_view locale);
};

} // namespace ob
