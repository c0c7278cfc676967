/*
 * Finds a text by id and language, and fills a number into it when asked. Each language hands over
 * its entries through a function; the first look-up spreads them into a static grid of language by
 * id, which then stays unchanged and serves later look-ups. A blank in the grid is a null pointer:
 * get turns it into the English text, or failing that an empty string, while has reports it as
 * absent. table skips the grid and gives the raw entries.
 */
#include "game/text/Texts.h"

#include <array>
#include <charconv>

namespace ob::game {

namespace {
// Holds a function pointer rather than a span, because the pointer is a constant expression and
// keeps kTables constexpr although the arrays live in other source files.
struct LanguageTable {
    Language language;
    std::span<const TextEntry> (*entries)();
};

// Each language's table, in the order of Language.
constexpr std::array<LanguageTable, kLanguageCount> kTables{{{Language::English, englishTexts},
                                                             {Language::Spanish, spanishTexts},
                                                             {Language::French, frenchTexts},
                                                             {Language::German, germanTexts},
                                                             {Language::Russian, russianTexts},
                                                             {Language::Portuguese, portugueseTexts},
                                                             {Language::Italian, italianTexts},
                                                             {Language::Dutch, dutchTexts}}};

// Position must equal the enumerator's value, since tables are picked by index: with French and
// German swapped, slot 2 would hold German and French players would read it.
constexpr bool inLanguageOrder() {
    for (std::size_t i = 0; i < kTables.size(); ++i)
        if (kTables[i].language != static_cast<Language>(i)) return false;
    return true;
}
static_assert(inLanguageOrder(), "kTables needs one table for each Language before Other, in its order");

using Column = std::array<const char*, kTextCount>;

// The tables spread into one dense array, once, so a look-up is two indexes.
const std::array<Column, kLanguageCount>& columns() {
    static const std::array<Column, kLanguageCount> built = [] {
        // The braces fill the grid with nulls, which mark texts a language lacks; an id entered
        // twice keeps the later entry's text.
        std::array<Column, kLanguageCount> spread{};
        for (std::size_t language = 0; language < kLanguageCount; ++language)
            for (const TextEntry& entry : kTables[language].entries())
                if (static_cast<int>(entry.id) < kTextCount)
                    spread[language][static_cast<std::size_t>(entry.id)] = entry.text;
        return spread;
    }();
    return built;
}

const char* lookUp(TextId id, Language language) {
    const auto column = static_cast<std::size_t>(language);
    const auto row = static_cast<std::size_t>(id);
    // The casts to an unsigned type turn a negative value into a huge one, so one comparison per
    // index covers both ends. Other lies past the last table and ends here too.
    if (column >= kLanguageCount || row >= static_cast<std::size_t>(kTextCount)) return nullptr;
    return columns()[column][row];
}
} // namespace

const char* Texts::get(TextId id, Language language) {
    if (const char* text = lookUp(id, language)) return text;
    // Reached only on a null: an entry whose text is empty is returned as it stands, without the
    // English fallback.
    if (const char* english = lookUp(id, Language::English)) return english;
    return "";
}

void Texts::withNumber(TextId id, int number, std::string& out) {
    const std::string_view text = get(id);
    constexpr std::string_view kSlot = "{n}";
    // Sixteen bytes hold the longest 32-bit value, "-2147483648" with 11 characters. to_chars
    // writes no terminator, hence the pointer pair passed to append.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number).ptr;
    // Without a slot find gives npos, so the whole text is copied and the number is dropped. With
    // "{n}% restored" and 40 this part is empty, then "40" and "% restored" follow. Only the first
    // slot is filled.
    out.assign(text.substr(0, text.find(kSlot)));
    if (const auto at = text.find(kSlot); at != std::string_view::npos) {
        out.append(digits, written);
        out.append(text.substr(at + kSlot.size()));
    }
}

bool Texts::has(TextId id, Language language) {
    const char* text = lookUp(id, language);
    // Stricter than get: an empty text counts as absent.
    return text && *text;
}

PerLanguage<std::string> Texts::inEveryLanguage(TextId id) {
    // Going through get matters: it never returns null, from which a std::string must not be
    // built, and a text the language lacks is copied in English.
    return PerLanguage<std::string>::from([id](Language language) { return std::string(get(id, language)); });
}

std::span<const TextEntry> Texts::table(Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kLanguageCount ? kTables[index].entries() : std::span<const TextEntry>{};
}

} // namespace ob::game
