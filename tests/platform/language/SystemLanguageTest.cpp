// The device language from LANGUAGE and the locale variables, and the order of override, choice
// and device.
#include "platform/language/SystemLanguage.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

struct LocaleCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
};

TEST(SystemLanguageTest, LocaleVariablesDecideInTheirOrder) {
    const LocaleCase cases[] = {
        {nullptr, "de_DE.UTF-8", nullptr, "en_US.UTF-8", Language::German}, // LC_ALL before LANG
        {nullptr, nullptr, "fr_FR.UTF-8", "en_US.UTF-8", Language::French}, // LC_MESSAGES before LANG
        {nullptr, "", "", "ru_RU.UTF-8", Language::Russian}, // empty values do not count
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", Language::Portuguese},
        {nullptr, "C", nullptr, "de_DE.UTF-8", Language::Other}, // LC_ALL=C means no language at all
        {nullptr, "POSIX", nullptr, "nl_NL.UTF-8", Language::Other},
        {nullptr, nullptr, nullptr, "C.UTF-8", Language::Other},
        {nullptr, nullptr, nullptr, "it_IT@euro", Language::Italian},
        {nullptr, nullptr, "es", nullptr, Language::Spanish},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", Language::Other},
        {nullptr, nullptr, nullptr, nullptr, Language::Other},
        // LANGUAGE, a list of preferences, comes first.
        {"fr", nullptr, nullptr, "en_US.UTF-8", Language::French},
        {"fr", "en_GB.UTF-8", nullptr, nullptr, Language::French},
        {"ja:zh_CN:de:fr", nullptr, nullptr, "en_US.UTF-8", Language::German}, // the first it knows
        {"pt_BR:en", nullptr, nullptr, "en_US.UTF-8", Language::Portuguese},
        {"ja", nullptr, nullptr, "it_IT.UTF-8", Language::Italian}, // none it knows: the locale
        {"ja:ko", nullptr, nullptr, nullptr, Language::Other},
        {"", nullptr, nullptr, "es_ES.UTF-8", Language::Spanish},
        {":::", nullptr, nullptr, "nl_NL.UTF-8", Language::Dutch},
        {"::ru::", nullptr, nullptr, "en_US.UTF-8", Language::Russian},
        {"C", nullptr, nullptr, "de_DE.UTF-8", Language::German}, // "C" is no language of the list
        {"de", nullptr, nullptr, nullptr, Language::German},
        {"de", nullptr, nullptr, "C.UTF-8", Language::German},
        // A plain C locale asks for untranslated texts, LANGUAGE or not.
        {"fr:de", "C", nullptr, "en_US.UTF-8", Language::Other},
        {"fr", nullptr, nullptr, "POSIX", Language::Other},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(SystemLanguage::fromLocaleVariables(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(SystemLanguageTest, CodesAndNamesGoBothWays) {
    // The languages are reached by number, 0 to 7, so this range has to follow any change to the
    // enumeration. Each code must read back as the language it came from.
    for (int i = 0; i < 8; ++i) {
        const auto language = static_cast<Language>(i);
        EXPECT_EQ(SystemLanguage::fromLocale(SystemLanguage::code(language)), language);
        EXPECT_FALSE(SystemLanguage::nativeName(language).empty());
    }
    // A hyphen works as well as an underscore, and upper case as well as lower case.
    EXPECT_EQ(SystemLanguage::fromLocale("pt-BR"), Language::Portuguese);
    EXPECT_EQ(SystemLanguage::fromLocale("DE"), Language::German);
    EXPECT_TRUE(SystemLanguage::code(Language::Other).empty());
}

TEST(SystemLanguageTest, OverrideBeatsTheChoiceWhichBeatsTheDevice) {
    SystemLanguage::setChoice(Language::Dutch);
    EXPECT_EQ(SystemLanguage::current(), Language::Dutch);
    // The choice of Dutch is still set underneath, so this shows precedence and not merely the
    // latest call winning.
    SystemLanguage::setOverride(Language::Russian);
    EXPECT_EQ(SystemLanguage::current(), Language::Russian);
    // Both settings are static and would carry over into later tests; with both cleared, only the
    // device's language is left to answer.
    SystemLanguage::setOverride(std::nullopt);
    SystemLanguage::setChoice(std::nullopt);
    EXPECT_EQ(SystemLanguage::current(), SystemLanguage::device());
}

} // namespace
} // namespace ob
