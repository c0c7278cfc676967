/*
 * Finds the pictures folder by reading the user-dirs.dirs text and interpreting its entry much as
 * a shell would. One function locates and loads the file, the other works on the text alone and
 * touches no disk. The resulting folder is not checked for existence.
 */
#include "platform/prefs/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ob {

namespace {

constexpr std::string_view kEntry = "XDG_PICTURES_DIR=";

// The quoted value after the entry's name, unescaped; nothing when it is not in double quotes.
std::optional<std::string> quotedValue(std::string_view line) {
    if (line.size() < 2 || line.front() != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') return value;
        // The character after a backslash is taken as it is, so \" adds a quote instead of ending
        // the value. A backslash that ends the line has nothing to escape and is kept, but the
        // value then lacks its closing quote and is refused.
        if (c == '\\' && i + 1 < line.size()) {
            value += line[++i];
            continue;
        }
        value += c;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> PicturesFolder::fromUserDirs(std::string_view text,
                                                                  const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline; start then moves past the end of the text and the loop
        // stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // Comment lines fail this test too, since they begin with # rather than the name.
        if (line.substr(0, kEntry.size()) != kEntry) continue;
        const std::optional<std::string> value = quotedValue(line.substr(kEntry.size()));
        if (!value) continue;
        // The last entry wins, as it would when the shell reads the file.
        std::filesystem::path folder;
        // $HOME must stand alone or be followed by a slash, so $HOMES/x is refused. For
        // $HOME/Pictures the cut at 6 also drops the slash, leaving a relative path to join to
        // home.
        if (value->rfind("$HOME", 0) == 0 && (value->size() == 5 || (*value)[5] == '/'))
            folder = home / value->substr(value->size() > 5 ? 6 : 5);
        else if (!value->empty() && value->front() == '/')
            folder = *value;
        else
            continue;
        found = folder;
    }
    // A folder set to the home folder itself means "no pictures folder".
    if (found && (found->lexically_normal() / "").compare(home.lexically_normal() / "") == 0)
        return std::nullopt;
    return found;
}

std::optional<std::filesystem::path> PicturesFolder::find() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path folder =
        config && *config == '/' ? std::filesystem::path(config) : std::filesystem::path(home) / ".config";
    // A relative XDG_CONFIG_HOME has been passed over in favour of ~/.config, so the result does
    // not depend on the working directory.
    std::ifstream file(folder / "user-dirs.dirs");
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return fromUserDirs(text.str(), home);
}

} // namespace ob
