/*
 * Adds a loader that never finds anything and only warns about each path that reaches it, and sums
 * up the resource cache as text. The warnings use the asset folder on disk to tell a folder that
 * is absent or empty from a single absent file. The tally reads only the cache, so it works in the
 * browser build too, where the loader is left out.
 */
#include "app/MissingAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <map>
#include <memory>
#include <set>
#include <system_error>

namespace ob::app {

namespace {

std::string_view folderOf(std::string_view path) {
    return path.substr(0, path.find('/'));
}

#if !defined(__EMSCRIPTEN__)
bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// When the folder cannot be read, is_empty returns false and sets the error, so an unreadable
// folder counts as empty.
bool isEmptyFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_empty(path, error) || error;
}

void report(std::string_view path) {
    static std::set<std::filesystem::path> warnedFolders;
    const std::filesystem::path data = Resources::assetDirectory();
    // Without the data folder itself nothing is there; finding it said so already.
    if (!isFolder(data) || path.find('/') == std::string_view::npos) return;
    const std::filesystem::path folder = data / folderOf(path);
    const bool music = folderOf(path) == "music";
    if (!isFolder(folder) || isEmptyFolder(folder)) {
        // insert() reports true only the first time, so later paths in the same folder return
        // without another warning.
        if (warnedFolders.insert(folder).second)
            Log::warning(
                std::string(music ? "No music" : "No sounds") + ": the folder " + folder.string() +
                (isFolder(folder) ? " is empty" : " does not exist") +
                ". Sound is part of the game: reinstall it, or set OB_ASSET_DIR to the folder that holds "
                "its sounds/ and music/.");
        return;
    }
    Log::warning(std::string(music ? "The music track \"" : "The sound \"") + std::string(path) +
                 "\" is not in " + folder.string() +
                 " (as .ogg or .wav); the game plays on without it. Reinstall the game to get it back.");
}

std::weak_ptr<int>& installed() {
    static std::weak_ptr<int> token;
    return token;
}
#endif

} // namespace

void MissingAssets::install() {
#if !defined(__EMSCRIPTEN__)
    // The loader's lambda holds the only lasting reference to the token. While that loader exists
    // a second call adds nothing; once it is destroyed the token expires and install() works
    // again.
    if (!installed().expired()) return;
    auto token = std::make_shared<int>(0);
    installed() = token;
    Resources::addLoader([token](std::string_view path) -> std::shared_ptr<Resource> {
        report(path);
        return nullptr;
    });
#endif
}

std::string MissingAssets::tally() {
    std::map<std::string, int, std::less<>> loaded;
    int missing = 0;
    Resources::forEachCached([&](std::string_view path, const Resource* resource) {
        // A null entry is a path that was asked for and not found. Resources other than audio
        // clips are counted on neither side.
        if (!resource)
            ++missing;
        else if (dynamic_cast<const AudioClip*>(resource))
            ++loaded[std::string(folderOf(path))];
    });
    std::string text;
    for (const auto& [folder, count] : loaded)
        text += folder + " " + std::to_string(count) + ", ";
    return text + std::to_string(missing) + " missing";
}

} // namespace ob::app
