// The player's progress as a small text file to keep or to carry to another device: a header
// with the format's version, one line per saved value ("int planetgreen 12"), and a checksum of
// everything above it. The same file moves progress between the page and the desktop game.
#pragma once

#include "platform/prefs/PreferenceValue.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ob {

class ProgressFile {
public:
    static constexpr std::string_view kHeader = "orbital-bloom progress";
    static constexpr int kVersion = 1;
    // Far above any real progress (a few dozen keys); a larger file is not one of these.
    static constexpr std::size_t kMaximumBytes = 64 * 1024;

    // The type the game saves a key with, or none for a key it never saves.
    using KeyTypes = std::function<std::optional<PreferenceValue::Type>(std::string_view key)>;

    struct Reading {
        std::vector<PreferenceValue> values;
        std::string error; // empty when the file is sound; else what is wrong, for the log
        bool ok() const { return error.empty(); }
    };

    // The text of a file holding `values` (in any order; written sorted by key).
    static std::string write(std::vector<PreferenceValue> values);
    // Every line is checked before anything is returned: the header and version, the checksum,
    // each key known to `types` with that type, each value well formed, no key twice. A file
    // that fails any check gives no values at all.
    static Reading read(std::string_view text, const KeyTypes& types);
};

} // namespace ob
