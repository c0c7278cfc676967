/*
 * Keeps templates, loaders and loaded resources in one process-wide registry. A load is answered
 * from the cache first, and otherwise the loaders are asked in the order they were added. The
 * asset folder is searched for on first request, unless one was set before.
 */
#include "engine/core/Resources.h"

#include "engine/core/AssetLocation.h"
#include "engine/core/Log.h"

#include <map>
#include <vector>

namespace ob {

namespace {
struct Registry {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, Template, std::less<>> templates;
    std::vector<Resources::Loader> loaders;
    std::map<std::string, std::shared_ptr<Resource>, std::less<>> cache;
    std::filesystem::path assetDirectory;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::filesystem::path defaultAssetDirectory() {
    const AssetSearch search = AssetLocation::forThisProgram();
    const AssetLocation location = AssetLocation::find(search);
    if (!search.override.empty() && location.folder != search.override)
        Log::warning("OB_ASSET_DIR names " + search.override +
                     ", which is not a folder; the game data is looked for "
                     "in its usual places instead.");
    if (location.found) {
        Log::debug("Game data: " + location.folder.string());
        return location.folder;
    }
    if (!location.searched.empty()) {
        std::string places;
        for (const auto& place : location.searched)
            places += (places.empty() ? "" : ", ") + place.string();
        Log::warning(
            "No game data found (sounds and music): looked in " + places +
            ". Sound is part of the game: reinstall it, or set OB_ASSET_DIR to the folder that holds "
            "its sounds/ and music/.");
    }
    return location.folder;
}
} // namespace

void Resources::registerTemplate(std::string name, Template::Builder builder) {
    auto& templates = registry().templates;
    // emplace would leave an existing key alone, so the old entry goes first and the latest
    // registration wins. Pointers that loadTemplate() gave out for this name die with it.
    templates.erase(name);
    templates.emplace(name, Template(name, std::move(builder)));
}

const Template* Resources::loadTemplate(std::string_view name) {
    auto& templates = registry().templates;
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
}

void Resources::addLoader(Loader loader) {
    registry().loaders.push_back(std::move(loader));
}

Resource* Resources::loadResource(std::string_view path) {
    auto& cache = registry().cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::shared_ptr<Resource> loaded;
    for (const auto& loader : registry().loaders)
        if ((loaded = loader(path))) break;
    // A missing resource is cached too, so a failing path is not retried every frame.
    Resource* result = loaded.get();
    // Callers get a raw pointer: after the entry is dropped it stays valid only while someone else
    // shares the resource.
    cache.emplace(std::string(path), std::move(loaded));
    return result;
}

const std::filesystem::path& Resources::assetDirectory() {
    auto& dir = registry().assetDirectory;
    // An empty path stands for "not settled yet", so setting an empty directory makes the next
    // call search again.
    if (dir.empty()) dir = defaultAssetDirectory();
    return dir;
}

void Resources::setAssetDirectory(std::filesystem::path directory) {
    registry().assetDirectory = std::move(directory);
}

void Resources::forget(std::string_view path) {
    auto& cache = registry().cache;
    if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

void Resources::forEachCached(
    const std::function<void(std::string_view path, const Resource* resource)>& visit) {
    // A visitor may load more paths, as inserting into a map keeps iterators valid, but it must
    // not forget the entry being visited.
    for (const auto& [path, resource] : registry().cache)
        visit(path, resource.get());
}

void Resources::clearCache() {
    registry().cache.clear();
}

void Resources::clearAll() {
    // The asset directory is kept, so a folder set or found earlier stays in use.
    registry().cache.clear();
    registry().loaders.clear();
    registry().templates.clear();
}

} // namespace ob
