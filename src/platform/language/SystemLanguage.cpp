/*
 * Works out which language to show, taking the override first, then the player's choice, then the
 * device's language. The device's answer comes from the locale variables on desktop Linux and from
 * SDL elsewhere, and both ways end in fromLocale, which matches a locale's leading letters against
 * kNames. That table also serves the lookups of code and native name. Override and choice are
 * shared by the whole program and apply from the next call of current.
 */
#include "platform/language/SystemLanguage.h"

#include <SDL_locale.h>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace ob {

namespace {
// The code is written in lower case, because fromLocale lowers its input before comparing.
struct Names {
    Language language;
    std::string_view code;
    std::string_view nativeName;
};

constexpr std::array<Names, kLanguageCount> kNames{{{Language::English, "en", "English"},
                                                    {Language::Spanish, "es", "Español"},
                                                    {Language::French, "fr", "Français"},
                                                    {Language::German, "de", "Deutsch"},
                                                    {Language::Russian, "ru", "Русский"},
                                                    {Language::Portuguese, "pt", "Português"},
                                                    {Language::Italian, "it", "Italiano"},
                                                    {Language::Dutch, "nl", "Nederlands"}}};

// One row for each language, in the order of Language, so that a language left out is a build error.
constexpr bool inLanguageOrder() {
    // A missing row is filled with zeros, which reads as English with an empty code; the test for
    // an empty code catches that even at index 0, where the language would match.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].language != static_cast<Language>(i) || kNames[i].code.empty()) return false;
    return true;
}
static_assert(inLanguageOrder(), "kNames needs one row for each Language before Other, in its order");

std::optional<Language>& overridden() {
    static std::optional<Language> language;
    return language;
}

std::optional<Language>& chosen() {
    static std::optional<Language> language;
    return language;
}

Language readDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL reads LANG before LC_ALL here, and LANGUAGE not at all, which is not the order gettext
    // and so every other program on the desktop follow.
    return SystemLanguage::fromLocaleVariables(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#else
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the most preferred locale counts; later ones are not tried. SDL ends the array with
        // an entry whose language is null, so an empty list gives Other.
        const Language first =
            locales[0].language ? SystemLanguage::fromLocale(locales[0].language) : Language::Other;
        // Freed only after fromLocale has read the string, which belongs to the same allocation.
        SDL_free(locales);
        return first;
    }
    return Language::Other;
#endif
}
} // namespace

// Takes the letters up to the first other character, in lower case: "pt-BR" gives "pt". The whole
// code has to match, so "C" becomes "c" and finds no row, and neither does an empty locale.
Language SystemLanguage::fromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Names& names : kNames)
        if (names.code == code) return names.language;
    return Language::Other;
}

Language SystemLanguage::fromLocaleVariables(const char* language, const char* lcAll, const char* lcMessages,
                                             const char* lang) {
    std::string_view locale;
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) {
            locale = value;
            break;
        }
    // As in gettext, a locale set to plain C asks for untranslated texts whatever LANGUAGE says.
    if (locale == "C" || locale == "POSIX") return Language::Other;
    // Walks the list from the front: for "ja:fr:de", "ja" is Other and is passed over, then "fr"
    // is returned. Empty entries are passed over the same way, and a list without a colon is taken
    // whole as its last entry.
    for (std::string_view list = language ? language : ""; !list.empty();) {
        const std::size_t colon = list.find(':');
        if (const Language listed = fromLocale(list.substr(0, colon)); listed != Language::Other)
            return listed;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return locale.empty() ? Language::Other : fromLocale(locale);
}

std::string_view SystemLanguage::code(Language language) {
    for (const Names& names : kNames)
        if (names.language == language) return names.code;
    return {};
}

std::string_view SystemLanguage::nativeName(Language language) {
    for (const Names& names : kNames)
        if (names.language == language) return names.nativeName;
    return {};
}

// Kept from the first call on, so a change of the device's language while the game runs is not
// noticed.
Language SystemLanguage::device() {
    static const Language language = readDevice();
    return language;
}

// An override only hides the player's choice; once it is removed, the choice applies again.
Language SystemLanguage::current() {
    if (overridden()) return *overridden();
    if (chosen()) return *chosen();
    return device();
}

void SystemLanguage::setOverride(std::optional<Language> language) {
    overridden() = language;
}

void SystemLanguage::setChoice(std::optional<Language> language) {
    chosen() = language;
}

} // namespace ob
