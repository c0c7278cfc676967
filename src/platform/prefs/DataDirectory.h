// Where the game keeps its saved data: the user's data folder, unless --data-dir names another.
#pragma once

#include <filesystem>

namespace ob {

// The per-user folder for the game ("orbital-bloom" under XDG_DATA_HOME, or ~/.local/share, on
// Linux), created if missing. If the system gives none, the current folder, with a warning.
std::filesystem::path defaultDataDirectory();

// The preference file inside a data folder.
std::filesystem::path preferenceFile(const std::filesystem::path& dataDirectory);

} // namespace ob
