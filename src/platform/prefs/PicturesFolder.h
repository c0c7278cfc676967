// The user's pictures folder, as the XDG user-dirs convention names it: XDG_PICTURES_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs by default).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ob {

class PicturesFolder {
public:
    // The folder set for the user, or nothing when none is (no file, no entry, an entry set to
    // the home folder itself, which the convention reads as "not used").
    static std::optional<std::filesystem::path> find();
    // The entry in a user-dirs.dirs file's text: XDG_PICTURES_DIR="$HOME/Pictures" or an
    // absolute path in double quotes, with the shell's backslash escapes.
    static std::optional<std::filesystem::path> fromUserDirs(std::string_view text,
                                                             const std::filesystem::path& home);
};

} // namespace ob
