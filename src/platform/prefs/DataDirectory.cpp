// Finds the user's data folder through SDL, which knows each platform's convention.
#include "platform/prefs/DataDirectory.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

namespace ob {

namespace {
// No organisation: the folder is then simply named after the game.
constexpr const char* kOrganisation = "";
constexpr const char* kApplication = "orbital-bloom";
constexpr const char* kPreferenceFileName = "preferences.db";
} // namespace

std::filesystem::path defaultDataDirectory() {
    // SDL_GetPrefPath needs no SDL_Init, so this works before a window exists or when headless.
    char* path = SDL_GetPrefPath(kOrganisation, kApplication);
    if (!path) {
        Log::warning(
            std::string("No user data folder is available (") + SDL_GetError() +
            "); the current folder is used instead. Start the game with --data-dir DIR to choose one.");
        return std::filesystem::path(".");
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    // SDL ends the folder with a separator; without it the path compares and prints plainly.
    return folder.has_filename() ? folder : folder.parent_path();
}

std::filesystem::path preferenceFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory / kPreferenceFileName;
}

} // namespace ob
