// Text from outside the program (a saved value, a file's contents) made safe for a log line: it
// cannot move the terminal's cursor, change its colours, cut the line or flood the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ob {

// Control characters (C0, DEL and C1) and bytes that are not UTF-8 are written as escapes
// ("\n", "\x1b", "\u009b"), a backslash as "\\"; the rest of UTF-8 stays as it is. Past `limit`
// bytes of the original the text is cut at a character's edge and ends with "… (N bytes)".
std::string printableText(std::string_view text, std::size_t limit = 120);

} // namespace ob
