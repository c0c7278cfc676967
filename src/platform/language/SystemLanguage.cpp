#include "platform/language/SystemLanguage.h"

#include <SDL_locale.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace ob {

namespace {
std::optional<Language>& overridden() {
    static std::optional<Language> language;
    return language;
}

Language readDevice() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        const Language first = locales[0].language ? SystemLanguage::fromLocale(locales[0].language) : Language::Other;
        SDL_free(locales);
        return first;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return SystemLanguage::fromLocale(value);
    return Language::Other;
}
} // namespace

Language SystemLanguage::fromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "en") return Language::English;
    if (code == "es") return Language::Spanish;
    if (code == "fr") return Language::French;
    if (code == "de") return Language::German;
    if (code == "ru") return Language::Russian;
    if (code == "pt") return Language::Portuguese;
    if (code == "it") return Language::Italian;
    if (code == "nl") return Language::Dutch;
    return Language::Other;
}

Language SystemLanguage::current() {
    if (overridden()) return *overridden();
    static const Language device = readDevice();
    return device;
}

void SystemLanguage::setOverride(std::optional<Language> language) { overridden() = language; }

} // namespace ob
