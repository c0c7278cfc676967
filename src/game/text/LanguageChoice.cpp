/*
 * Keeps the language setting as a saved code, where an empty code means following the device, and
 * passes the choice on to SystemLanguage. The settings row steps through the choices with
 * chooseNext, which reads the saved one, advances it, then stores and applies it.
 */
#include "game/text/LanguageChoice.h"

#include "engine/core/Log.h"
#include "game/planet/SavedKeys.h"
#include "game/text/Texts.h"

namespace ob::game {

std::optional<Language> LanguageChoice::stored() {
    const std::string code = load(keys::language);
    if (code.empty()) return std::nullopt;
    const Language language = SystemLanguage::fromLocale(code);
    if (language == Language::Other) {
        Log::warning("The stored language '" + code + "' is not one of the game's; following the device language");
        return std::nullopt;
    }
    return language;
}

void LanguageChoice::apply() { SystemLanguage::setChoice(stored()); }

void LanguageChoice::choose(std::optional<Language> language) {
    save(keys::language, language ? SystemLanguage::code(*language) : std::string_view{});
    SystemLanguage::setChoice(language);
}

std::optional<Language> LanguageChoice::next(std::optional<Language> language) {
    if (!language) return Language::English;
    if (*language == Language::Dutch || *language == Language::Other) return std::nullopt;
    // Relies on the enumerators running without gaps from English to Dutch: Italian plus one is
    // Dutch, and Dutch was sent back to the device above.
    return static_cast<Language>(static_cast<int>(*language) + 1);
}

std::string LanguageChoice::chooseNext() {
    // An unknown saved code reads as the device here, so the next step is English.
    const std::optional<Language> chosen = next(stored());
    choose(chosen);
    // After the choice, so that "Device" is in the language now shown.
    return label(chosen);
}

std::string LanguageChoice::label(std::optional<Language> language) {
    if (!language) return Texts::get(TextId::LanguageDevice);
    return std::string(SystemLanguage::nativeName(*language));
}

} // namespace ob::game
