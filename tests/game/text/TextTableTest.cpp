// The eight text tables: every text in every language, each once.
#include "game/text/TextEntry.h"
#include "game/text/Texts.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace ob::game {
namespace {

// Holds eight text tables against the full range of text ids, then checks what the lookup gives
// for a language without a table. One pass over a table's entries catches repeated ids and blank
// texts; a second pass over the ids catches missing ones. The file name travels with each table so
// that a failure says where to edit.
struct Table {
    const char* file;
    Language language;
    // A view that owns nothing: the array behind it must outlive the Table.
    std::span<const TextEntry> entries;
};

// A new language needs the size raised as well as a row; too many rows do not compile, while too
// few leave an entry with a null file name and no texts.
std::array<Table, 8> tables() {
    return {{{"TextsEnglish.cpp", Language::English, englishTexts()},
             {"TextsSpanish.cpp", Language::Spanish, spanishTexts()},
             {"TextsFrench.cpp", Language::French, frenchTexts()},
             {"TextsGerman.cpp", Language::German, germanTexts()},
             {"TextsRussian.cpp", Language::Russian, russianTexts()},
             {"TextsPortuguese.cpp", Language::Portuguese, portugueseTexts()},
             {"TextsItalian.cpp", Language::Italian, italianTexts()},
             {"TextsDutch.cpp", Language::Dutch, dutchTexts()}}};
}

TEST(TextTableTest, EveryLanguageHasEveryTextOnce) {
    for (const Table& table : tables()) {
        // Fresh for each table, as the same id is expected once in every language.
        std::set<int> seen;
        for (const TextEntry& entry : table.entries) {
            EXPECT_TRUE(seen.insert(static_cast<int>(entry.id)).second)
                << "text id " << static_cast<int>(entry.id) << " twice in game/text/" << table.file;
            // The pointer is tested before its first character is read, so a null text fails the
            // check instead of crashing.
            EXPECT_TRUE(entry.text && *entry.text) << "empty text " << static_cast<int>(entry.id) << " in " << table.file;
        }
        for (int id = 0; id < kTextCount; ++id)
            EXPECT_TRUE(Texts::has(static_cast<TextId>(id), table.language))
                << "text id " << id << " (see game/text/TextId.h) is missing from game/text/" << table.file
                << ": add it there";
    }
}

TEST(TextTableTest, AnotherLanguageReadsEnglish) {
    for (int id = 0; id < kTextCount; ++id)
        EXPECT_STREQ(Texts::get(static_cast<TextId>(id), Language::Other),
                     Texts::get(static_cast<TextId>(id), Language::English));
    // Shows that the English found above is a fallback and not what get() returns for every
    // language.
    EXPECT_STREQ(Texts::get(TextId::GameOver, Language::German), "SPIEL VORBEI");
    EXPECT_STREQ(Texts::get(TextId::Count, Language::German), "");
}

} // namespace
} // namespace ob::game
