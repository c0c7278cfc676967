/*
 * Makes arbitrary bytes readable: well-formed UTF-8 passes through, while control characters,
 * backslashes and malformed bytes become escapes. printableText() decodes one sequence at a time
 * and advances by its length, or by one byte when decoding fails.
 */
#include "engine/core/PrintableText.h"

namespace ob {

namespace {

// "\x1b" (two digits) or "\u009b" (four).
void appendEscape(std::string& out, char kind, unsigned value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '\\';
    out += kind;
    for (int shift = kind == 'x' ? 4 : 12; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xf];
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at, unsigned& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    // Bytes 0x80 to 0xc1 and from 0xf5 up cannot start a valid sequence.
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xc2 && lead < 0xe0 ? 2
                         : lead >= 0xe0 && lead < 0xf0 ? 3
                         : lead >= 0xf0 && lead < 0xf5 ? 4
                                                       : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // The mask keeps the lead byte's payload bits. For e2 80 a6 the value goes 0x2, 0x80, 0x2026.
    codePoint = length == 1 ? lead : lead & (0x7fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3f);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length: e0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
    if (codePoint < smallest[length] || (codePoint >= 0xd800 && codePoint < 0xe000) || codePoint > 0x10ffff)
        return 0;
    return length;
}

} // namespace

std::string printableText(std::string_view text, std::size_t limit) {
    std::string out;
    out.reserve(text.size() < limit ? text.size() : limit);
    std::size_t at = 0;
    // The limit counts input bytes and is tested only between sequences, so the last character is
    // kept whole and escapes can make the output longer.
    while (at < text.size() && at < limit) {
        unsigned codePoint = 0;
        const std::size_t length = sequenceLength(text, at, codePoint);
        if (length == 0) {
            appendEscape(out, 'x', static_cast<unsigned char>(text[at]));
            // Skipping a single byte lets a valid character right after a bad one still be read.
            ++at;
            continue;
        }
        // Doubled so that a backslash in the input cannot be mistaken for an escape.
        if (codePoint == '\\') {
            out += "\\\\";
        } else if (codePoint == '\n') {
            out += "\\n";
        } else if (codePoint == '\t') {
            out += "\\t";
        } else if (codePoint == '\r') {
            out += "\\r";
        } else if (codePoint < 0x20 || codePoint == 0x7f) {
            appendEscape(out, 'x', codePoint);
        } else if (codePoint >= 0x80 && codePoint < 0xa0) {
            appendEscape(out, 'u', codePoint);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    // The count is the whole input's size, not the part left out.
    if (at < text.size()) out += "\u2026 (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace ob
