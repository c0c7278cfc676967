/*
 * Turns an AssetSearch into an ordered list of candidate folders and picks the first that is a
 * directory. forThisProgram only gathers the inputs and find only chooses, so a search filled in
 * by hand runs the same way. Disk checks go through error codes, so a path that cannot be examined
 * counts as absent instead of throwing.
 */
#include "engine/core/AssetLocation.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#if defined(__linux__)
#include <unistd.h>
#endif

// Set by the build (src/engine/core/CMakeLists.txt) from the install layout.
#ifndef OB_DATA_BESIDE_PROGRAM
#define OB_DATA_BESIDE_PROGRAM ""
#endif
#ifndef OB_INSTALLED_DATA_DIR
#define OB_INSTALLED_DATA_DIR ""
#endif

namespace ob {

namespace {

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path buildTreeAssets(const std::filesystem::path& executable) {
    // With the cache in /work/build, /work/build/bin/game gives /work/build/assets. The root
    // itself is not checked, and the empty-path test ends the climb for a relative path.
    for (auto dir = executable.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (isFile(dir / "CMakeCache.txt")) return dir / "assets";
    return {};
}

} // namespace

AssetLocation AssetLocation::find(const AssetSearch& search) {
    AssetLocation location;
    std::vector<std::filesystem::path> candidates;
    if (!search.override.empty()) candidates.emplace_back(search.override);
    if (!search.executable.empty()) {
        if (auto tree = buildTreeAssets(search.executable); !tree.empty())
            candidates.push_back(std::move(tree));
        // Normalizing turns /usr/bin/../share/game into /usr/share/game, so the textual duplicate
        // check below can match it with the installed folder.
        if (!search.besideProgram.empty())
            candidates.push_back((search.executable.parent_path() / search.besideProgram).lexically_normal());
    }
    if (!search.installed.empty()) candidates.push_back(search.installed);
    for (const auto& candidate : candidates) {
        // The override may name the build tree's own folder: it is looked in once.
        if (std::find(location.searched.begin(), location.searched.end(), candidate) !=
            location.searched.end())
            continue;
        location.searched.push_back(candidate);
        if (isFolder(candidate)) {
            location.folder = candidate;
            location.found = true;
            return location;
        }
    }
    // Nothing was found: found stays false, and folder still names a place that an error message
    // can show.
    location.folder = candidates.empty() ? std::filesystem::path("assets") : candidates.back();
    return location;
}

AssetSearch AssetLocation::forThisProgram() {
    AssetSearch search;
    if (const char* overridden = std::getenv("OB_ASSET_DIR")) search.override = overridden;
#if defined(__linux__)
    char buffer[4096];
    // readlink adds no terminator, so the string is built from the returned length. On failure
    // executable stays empty, and find skips both places derived from it.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) search.executable = std::string(buffer, static_cast<std::size_t>(n));
#endif
    search.besideProgram = OB_DATA_BESIDE_PROGRAM;
    search.installed = OB_INSTALLED_DATA_DIR;
    return search;
}

} // namespace ob
