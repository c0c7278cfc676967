// The language the player reads: the device's system language, told apart among the eight
// languages the game is written in, unless the player chose one in the settings.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ob {

// The languages the game is written in, then Other for every language it is not. A new language
// takes its place before Other, with its code and name in SystemLanguage.cpp and its text table.
enum class Language { English, Spanish, French, German, Russian, Portuguese, Italian, Dutch, Other };

// How many languages the game is written in: every Language before Other.
inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(Language::Other);

// The languages the game is written in, in their order (Other left out).
constexpr std::array<Language, kLanguageCount> gameLanguages() {
    std::array<Language, kLanguageCount> languages{};
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        languages[i] = static_cast<Language>(i);
    return languages;
}

class SystemLanguage {
public:
    // In order: the command line's (or a test's) override, the player's choice, the device's.
    static Language current();
    // The device language, read once from the platform. On Linux the locale variables decide, as
    // in every other program there (see fromLocaleVariables).
    static Language device();
    // Replaces everything else (tests, and --language on the command line); nullopt removes it.
    static void setOverride(std::optional<Language> language);
    // The language the player chose in the settings; nullopt follows the device.
    static void setChoice(std::optional<Language> language);

    // "fr_FR.UTF-8", "pt-BR", "ru" ... to a language; anything else ("C", "POSIX", "ja") is Other.
    static Language fromLocale(std::string_view locale);
    // The locale is the first set and non-empty of LC_ALL, LC_MESSAGES and LANG. The first of the
    // eight languages in LANGUAGE's list of preferences ("ja:fr:de") wins, else the locale's own;
    // a locale of plain "C" or "POSIX" (untranslated texts, as gettext reads it) is Other whatever
    // LANGUAGE lists. Null and empty values count as unset.
    static Language fromLocaleVariables(const char* language, const char* lcAll, const char* lcMessages,
                                        const char* lang);
    // "en", "es", ... for the eight languages; empty for Other.
    static std::string_view code(Language language);
    // The language's own name ("Deutsch", "Русский"); empty for Other.
    static std::string_view nativeName(Language language);
};

} // namespace ob
