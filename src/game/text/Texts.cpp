#include "game/text/Texts.h"

#include "game/text/MultiLanguajeText.h"
#include "game/text/TextEntry.h"
#include "game/text/TextIndicatorPerLanguaje.h"

#include <array>
#include <charconv>

namespace ob::game {

namespace {
constexpr int kLanguages = 8;

using Column = std::array<const char*, kTextCount>;

// The eight tables spread into one dense array, once, so a look-up is two indexes.
const std::array<Column, kLanguages>& table() {
    static const std::array<Column, kLanguages> columns = [] {
        std::array<Column, kLanguages> built{};
        const std::array<std::span<const TextEntry>, kLanguages> sources{
            englishTexts(), spanishTexts(), frenchTexts(),  germanTexts(),
            russianTexts(), portugueseTexts(), italianTexts(), dutchTexts()};
        for (int language = 0; language < kLanguages; ++language)
            for (const TextEntry& entry : sources[static_cast<std::size_t>(language)])
                if (static_cast<int>(entry.id) < kTextCount)
                    built[static_cast<std::size_t>(language)][static_cast<std::size_t>(entry.id)] = entry.text;
        return built;
    }();
    return columns;
}

const char* lookUp(TextId id, Language language) {
    const auto column = static_cast<std::size_t>(language);
    const auto row = static_cast<std::size_t>(id);
    if (column >= kLanguages || row >= static_cast<std::size_t>(kTextCount)) return nullptr;
    return table()[column][row];
}
} // namespace

const char* Texts::get(TextId id, Language language) {
    if (const char* text = lookUp(id, language)) return text;
    if (const char* english = lookUp(id, Language::English)) return english;
    return "";
}

void Texts::withNumber(TextId id, int number, std::string& out) {
    const std::string_view text = get(id);
    constexpr std::string_view kSlot = "{n}";
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.assign(text.substr(0, text.find(kSlot)));
    if (const auto at = text.find(kSlot); at != std::string_view::npos) {
        out.append(digits, written);
        out.append(text.substr(at + kSlot.size()));
    }
}

bool Texts::has(TextId id, Language language) {
    const char* text = lookUp(id, language);
    return text && *text;
}

void Texts::fill(MultiLanguajeText& label, TextId id) {
    label.ingles = get(id, Language::English);
    label.español = get(id, Language::Spanish);
    label.frances = get(id, Language::French);
    label.aleman = get(id, Language::German);
    label.ruso = get(id, Language::Russian);
    label.portuges = get(id, Language::Portuguese);
    label.italiano = get(id, Language::Italian);
    label.neerlandes = get(id, Language::Dutch);
}

void Texts::fill(TextIndicatorPerLanguaje& label, TextId id) {
    label.Ingles = get(id, Language::English);
    label.Español = get(id, Language::Spanish);
    label.Frances = get(id, Language::French);
    label.Russo = get(id, Language::Russian);
    label.Portugese = get(id, Language::Portuguese);
    label.aleman = get(id, Language::German);
    label.neerlandes = get(id, Language::Dutch);
    label.italiano = get(id, Language::Italian);
}

} // namespace ob::game
