// Writing and checking progress files. Values are plain text so that a player can read the file;
// texts are percent-escaped where a byte would break the line.
#include "platform/prefs/ProgressFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <set>
#include <sstream>

namespace ob {

namespace {

using Type = PreferenceValue::Type;

constexpr std::string_view kChecksumWord = "crc32 ";
constexpr std::size_t kMaximumKeyLength = 64;

// Reflected CRC-32 with the initial and final inversion that zlib uses; "123456789" gives
// cbf43926. The table is built on the first call, each entry being one byte value shifted through
// eight bits.
std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Eight lower-case digits with leading zeros, 0x1a becoming "0000001a"; read compares this text
// exactly, so a checksum in upper case does not match.
std::string hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string_view typeWord(Type type) {
    switch (type) {
    case Type::Integer:
        return "int";
    case Type::Real:
        return "float";
    case Type::Text:
        return "text";
    }
    return "";
}

std::optional<Type> typeOf(std::string_view word) {
    for (Type type : {Type::Integer, Type::Real, Type::Text})
        if (typeWord(type) == word) return type;
    return std::nullopt;
}

// Explicit ASCII ranges do not depend on the locale. No space is among them, so a key cannot
// swallow the separator after it.
bool keyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Unsigned, so that the bytes of UTF-8 text from 0x80 up are not taken for control characters and
// pass unchanged. The percent sign must be escaped itself, or a literal "%41" would read back as
// "A".
bool escaped(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '%';
}

std::string escape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (!escaped(c)) {
            out += static_cast<char>(c);
            continue;
        }
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", c);
        out += code;
    }
    return out;
}

// Undoes escape and refuses bytes that escape would not leave raw, such as a tab. "50%25" gives
// "50%", while "50%" and "50%2" are cut short and give none.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (escaped(static_cast<unsigned char>(text[i]))) return std::nullopt;
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size()) return std::nullopt;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // from_chars stops at the first character that is no hex digit, so "%4g" converts the 4
        // without an error; only the end pointer shows that a digit is missing.
        if (error != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// Digits, sign, point and exponent only, read in the classic locale whatever the process uses.
std::optional<float> parseReal(std::string_view text);

// The fewest digits that read back as the same float ("0.05", not "0.0500000007").
std::string realText(float value) {
    std::string text;
    // Six digits are enough for 0.05, while 16777216 needs eight: six give 16777200 and seven
    // 16777220. Nine digits tell any two floats apart, so the loop need not go further.
    for (int digits = 6; digits <= 9; ++digits) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::setprecision(digits) << value;
        text = out.str();
        if (parseReal(text) == value) break;
    }
    return text;
}

// Digits, sign, point and exponent only, read in the classic locale whatever the process uses.
std::optional<float> parseReal(std::string_view text) {
    // The character check keeps out what the stream would skip or take by itself, such as leading
    // spaces.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
        }))
        return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0;
    in >> value;
    // An overflow such as "1e99" puts the stream in its fail state; peek catches characters left
    // over after a number, as in "1.5.2".
    if (!in || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The whole text must be one int: "12x" stops early, "2147483648" is out of range and an empty
// text converts nothing, so each gives none. The header's version is read with this too.
std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    if (!text.empty() && text.front() == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(first, first + text.size(), value);
    if (text.empty() || error != std::errc() || end != first + text.size()) return std::nullopt;
    return value;
}

std::string lineError(std::size_t number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

// One "type key value" line into `value`; an error text, or empty.
std::string parseLine(std::string_view line, const ProgressFile::KeyTypes& types, PreferenceValue& value) {
    // "int planetgreen 12" splits at its first two spaces into type, key and value. Whatever
    // follows the second space belongs to the value, so a text may hold spaces or be empty.
    const std::size_t firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos) return "not \"type key value\"";
    const std::optional<Type> type = typeOf(line.substr(0, firstSpace));
    if (!type) return "unknown type \"" + std::string(line.substr(0, firstSpace)) + "\"";
    const std::string_view rest = line.substr(firstSpace + 1);
    const std::size_t secondSpace = rest.find(' ');
    if (secondSpace == std::string_view::npos) return "no value";
    const std::string_view key = rest.substr(0, secondSpace);
    const std::string_view text = rest.substr(secondSpace + 1);
    if (key.empty() || key.size() > kMaximumKeyLength || !std::all_of(key.begin(), key.end(), keyCharacter))
        return "a malformed key";
    // The caller's table decides which keys exist and under which type, so a file cannot bring in
    // a key the game does not save, even with a matching checksum.
    const std::optional<Type> expected = types(key);
    if (!expected) return "\"" + std::string(key) + "\" is not a key this game saves";
    if (*expected != *type)
        return "\"" + std::string(key) + "\" is saved as " + std::string(typeWord(*expected)) + ", not " +
               std::string(typeWord(*type));
    // From here `value` is partly filled even if the number or text turns out malformed; the
    // caller drops it when an error comes back.
    value.key = key;
    value.type = *type;
    switch (*type) {
    case Type::Integer:
        if (const auto number = parseInteger(text)) {
            value.integer = *number;
            return {};
        }
        return "\"" + std::string(key) + "\" holds no whole number";
    case Type::Real:
        if (const auto number = parseReal(text)) {
            value.real = *number;
            return {};
        }
        return "\"" + std::string(key) + "\" holds no finite number";
    case Type::Text:
        if (auto words = unescape(text)) {
            value.text = std::move(*words);
            return {};
        }
        return "\"" + std::string(key) + "\" holds a malformed text";
    }
    return "unknown type";
}

} // namespace

// Sorted in its own copy, so that the same values give the same bytes whatever order they came in.
std::string ProgressFile::write(std::vector<PreferenceValue> values) {
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    std::string body = std::string(kHeader) + " " + std::to_string(kVersion) + "\n";
    for (const PreferenceValue& value : values) {
        body += typeWord(value.type);
        body += ' ';
        body += value.key;
        body += ' ';
        switch (value.type) {
        case Type::Integer:
            body += std::to_string(value.integer);
            break;
        case Type::Real:
            body += realText(value.real);
            break;
        case Type::Text:
            body += escape(value.text);
            break;
        }
        body += '\n';
    }
    // The checksum covers the header and each value line with its line feed, the same bytes that
    // read puts together again.
    return body + std::string(kChecksumWord) + hex(crc32(body)) + "\n";
}

ProgressFile::Reading ProgressFile::read(std::string_view text, const KeyTypes& types) {
    Reading reading;
    auto fail = [&reading](std::string error) {
        reading.values.clear();
        reading.error = std::move(error);
        return reading;
    };
    if (text.size() > kMaximumBytes) return fail("larger than any progress file");
    // The lines as written, whatever line ends a transfer or an editor gave them; the checksum
    // covers them joined by single line feeds.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only one carriage return goes. One that belongs to a text is written as %0D, so this
        // does not cut into a value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    const std::string header = std::string(kHeader) + " ";
    if (lines.empty() || !lines.front().starts_with(header)) return fail("not a progress file of this game");
    const std::optional<int> version = parseInteger(lines.front().substr(header.size()));
    if (!version || *version < 1) return fail("not a progress file of this game (its version is unreadable)");
    // Checked before the checksum and the value lines, so that a newer format is reported as such
    // and not as damage.
    if (*version > kVersion)
        return fail("written by a newer version of the game (format " + std::to_string(*version) + ")");
    // A header and a checksum alone are enough: such a file gives an empty set of values and no
    // error.
    if (lines.size() < 2 || !lines.back().starts_with(kChecksumWord))
        return fail("its checksum line is missing");
    std::string body;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        body += lines[i];
        body += '\n';
    }
    if (lines.back().substr(kChecksumWord.size()) != hex(crc32(body)))
        return fail("damaged: its checksum does not match");
    std::set<std::string, std::less<>> seen;
    // Runs from the line after the header to the one before the checksum; i + 1 is the line number
    // as an editor shows it.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        PreferenceValue value;
        const std::string error = parseLine(lines[i], types, value);
        if (!error.empty()) return fail(lineError(i + 1, error));
        if (!seen.insert(value.key).second)
            return fail(lineError(i + 1, "\"" + value.key + "\" comes twice"));
        reading.values.push_back(std::move(value));
    }
    return reading;
}

} // namespace ob
