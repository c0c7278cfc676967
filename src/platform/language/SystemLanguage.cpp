/*
 * Turns locale text into one of the known languages and settles which language applies. The
 * override and the choice sit in function-local optionals that current() checks on each call, so
 * changing either takes effect at once. The device's language is the last resort and is cached
 * after its first reading. The table drives lookups in both directions.
 */
#include "platform/language/SystemLanguage.h"

#include <SDL_locale.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace ob {

namespace {
struct Names {
    Language language;
    std::string_view code;
    std::string_view nativeName;
};

// Codes must be lower case, because fromLocale() lowers its input before comparing. Other has no
// row, so code() and nativeName() fall through to an empty result for it.
constexpr std::array<Names, 8> kNames{{{Language::English, "en", "English"},
                                       {Language::Spanish, "es", "Español"},
                                       {Language::French, "fr", "Français"},
                                       {Language::German, "de", "Deutsch"},
                                       {Language::Russian, "ru", "Русский"},
                                       {Language::Portuguese, "pt", "Português"},
                                       {Language::Italian, "it", "Italiano"},
                                       {Language::Dutch, "nl", "Nederlands"}}};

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
    // SDL reads LANG before LC_ALL here, which is not the order the C library and every other
    // program on the desktop follow.
    return SystemLanguage::fromLocaleVariables(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                               std::getenv("LANG"));
#else
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first preferred locale counts: Japanese followed by French gives Other, not
        // French. The text is read before the list is freed.
        const Language first = locales[0].language ? SystemLanguage::fromLocale(locales[0].language) : Language::Other;
        SDL_free(locales);
        return first;
    }
    return Language::Other;
#endif
}
} // namespace

// Compares the whole run of leading letters: "PT-br" gives "pt" and matches, while "eng" matches
// no row. Empty text gives Other.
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

Language SystemLanguage::fromLocaleVariables(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first non-empty value decides even when it is not recognised: LC_ALL as "C" with LANG as
    // "fr_FR" gives Other.
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return fromLocale(value);
    return Language::Other;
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

Language SystemLanguage::device() {
    // A system language changed during the run is not noticed.
    static const Language language = readDevice();
    return language;
}

Language SystemLanguage::current() {
    // An optional holding Other still counts as set and wins over the choice and the device.
    if (overridden()) return *overridden();
    if (chosen()) return *chosen();
    return device();
}

void SystemLanguage::setOverride(std::optional<Language> language) { overridden() = language; }

void SystemLanguage::setChoice(std::optional<Language> language) { chosen() = language; }

} // namespace ob
