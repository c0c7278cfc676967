#include "game/text/LanguageChoice.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "game/saved/SavedKeys.h"
#include "game/text/Texts.h"

#include <functional>

namespace ob::game {

namespace {

// The value last warned about; apply(), once a run, starts over.
std::optional<std::size_t>& warnedAbout() {
    static std::optional<std::size_t> hash;
    return hash;
}

// The stored value is anything a file may hold: escaped and cut for the log, and warned about once
// however many scenes read it.
void warnUnknown(const std::string& code) {
    const std::size_t hash = std::hash<std::string>{}(code);
    if (warnedAbout() == hash) return;
    warnedAbout() = hash;
    Log::warning("The stored language '" + printableText(code, 40) +
                 "' is not one of the game's; following the device language");
}

} // namespace

std::optional<Language> LanguageChoice::stored() {
    const std::string code = load(keys::language);
    if (code.empty()) return std::nullopt;
    const Language language = SystemLanguage::fromLocale(code);
    if (language == Language::Other) {
        warnUnknown(code);
        return std::nullopt;
    }
    return language;
}

void LanguageChoice::apply() {
    warnedAbout().reset();
    SystemLanguage::setChoice(stored());
}

void LanguageChoice::choose(std::optional<Language> language) {
    save(keys::language, language ? SystemLanguage::code(*language) : std::string_view{});
    SystemLanguage::setChoice(language);
}

std::optional<Language> LanguageChoice::next(std::optional<Language> language) {
    if (!language) return Language::English;
    const auto following = static_cast<std::size_t>(*language) + 1;
    // After the last language (and from Other) the cycle comes back to the device's.
    if (following >= kLanguageCount) return std::nullopt;
    return static_cast<Language>(following);
}

void LanguageChoice::chooseNext() {
    choose(next(stored()));
}

std::string LanguageChoice::label(std::optional<Language> language) {
    if (!language) return Texts::get(TextId::LanguageDevice);
    return std::string(SystemLanguage::nativeName(*language));
}

} // namespace ob::game
