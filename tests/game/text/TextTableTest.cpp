// The text tables: every text in every language, each once.
#include "game/text/TextEntry.h"
#include "game/text/Texts.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace ob::game {
namespace {

TEST(TextTableTest, EveryLanguageHasEveryTextOnce) {
    for (Language language : gameLanguages()) {
        // Goes into every message below, so that a failure names the table to edit.
        const std::string table = "the \"" + std::string(SystemLanguage::code(language)) +
                                  "\" table (game/text/Texts<Language>.cpp)";
        // An assertion, not an expectation: with an empty table the loop over the ids would add
        // one failure for every text.
        ASSERT_FALSE(Texts::table(language).empty()) << table << " is not listed in game/text/Texts.cpp";
        std::set<int> seen;
        for (const TextEntry& entry : Texts::table(language)) {
            // insert() gives false in `second` when the id is already in the set, which is how a
            // repeated entry shows.
            EXPECT_TRUE(seen.insert(static_cast<int>(entry.id)).second)
                << "text id " << static_cast<int>(entry.id) << " twice in " << table;
            // The pointer is tested before it is read, so a null text fails the check instead of
            // crashing the test.
            EXPECT_TRUE(entry.text && *entry.text)
                << "empty text " << static_cast<int>(entry.id) << " in " << table;
        }
        // Walks the ids rather than the entries, since an absent text leaves no entry for the loop
        // above to find.
        for (int id = 0; id < kTextCount; ++id)
            EXPECT_TRUE(Texts::has(static_cast<TextId>(id), language))
                << "text id " << id << " (see game/text/TextId.h) is missing from " << table
                << ": add it there";
    }
}

TEST(TextTableTest, AnotherLanguageReadsEnglish) {
    for (int id = 0; id < kTextCount; ++id)
        EXPECT_STREQ(Texts::get(static_cast<TextId>(id), Language::Other),
                     Texts::get(static_cast<TextId>(id), Language::English));
    // Shows that a language with its own table does not read English as well, which the loop alone
    // would not reveal.
    EXPECT_STREQ(Texts::get(TextId::GameOver, Language::German), "SPIEL VORBEI");
    EXPECT_STREQ(Texts::get(TextId::Count, Language::German), "");
}

} // namespace
} // namespace ob::game
