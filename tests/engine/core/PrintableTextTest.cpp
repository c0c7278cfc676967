// Outside text for the log: what a terminal would act on is escaped, the rest of UTF-8 kept,
// and a long value cut at a character's edge with its length said.
#include "engine/core/PrintableText.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

TEST(PrintableText, EscapesWhatATerminalWouldActOn) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"planetgreen", "planetgreen"},
        {"Русский Español", "Русский Español"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"}, // the one-byte CSI of C1
        {"back\\slash", "back\\\\slash"},
        {"\xff\xfe", "\\xff\\xfe"}, // not UTF-8
        {"\xc0\x80", "\\xc0\\x80"}, // an overlong NUL
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate
        {"\xe2\x82", "\\xe2\\x82"}, // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(printableText(c.text), c.shown) << c.shown;
}

TEST(PrintableText, ALongValueIsCutAtACharactersEdgeWithItsLength) {
    EXPECT_EQ(printableText(std::string(100, 'a'), 10), "aaaaaaaaaa\u2026 (100 bytes)");
    EXPECT_EQ(printableText(std::string(10, 'a'), 10), "aaaaaaaaaa");
    // "я" is two bytes: the cut never splits it.
    EXPECT_EQ(printableText("abcя"
                            "defgh",
                            4),
              "abcя\u2026 (10 bytes)");
}

} // namespace
} // namespace ob
