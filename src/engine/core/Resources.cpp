/*
 * Keeps templates, loaders, loaded resources and the asset folder in one registry that lives for
 * the whole program. A load by path looks in the cache first, then asks the loaders in the order
 * they were added and stores the outcome. Callers get plain pointers; the cache holds a shared
 * reference until the path is forgotten or the cache cleared.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <map>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace ob {

namespace {
struct Registry {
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
    if (const char* env = std::getenv("OB_ASSET_DIR"); env && *env) return env;
#if defined(__linux__)
    char buffer[4096];
    // readlink writes no terminating zero, so one byte is kept free for it.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        buffer[n] = 0;
        const std::filesystem::path exe(buffer);
        // Climbs from the executable's folder: /a/build/game tries /a/build/assets, then
        // /a/assets, and stops before the root.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (std::filesystem::is_directory(dir / "assets")) return dir / "assets";
    }
#endif
    return "assets";
}
} // namespace

void Resources::registerTemplate(std::string name, Template::Builder builder) {
    auto& templates = registry().templates;
    // emplace leaves an existing key alone, so the old entry must go first. Pointers that
    // loadTemplate returned for this name dangle afterwards.
    templates.erase(name);
    templates.emplace(name, Template(name, std::move(builder)));
}

const Template* Resources::loadTemplate(std::string_view name) {
    auto& templates = registry().templates;
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
}

void Resources::addLoader(Loader loader) { registry().loaders.push_back(std::move(loader)); }

Resource* Resources::loadResource(std::string_view path) {
    auto& cache = registry().cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::shared_ptr<Resource> loaded;
    for (const auto& loader : registry().loaders)
        if ((loaded = loader(path))) break;
    // A missing resource is cached too, so a failing path is not retried every frame.
    Resource* result = loaded.get();
    cache.emplace(std::string(path), std::move(loaded));
    return result;
}

const std::filesystem::path& Resources::assetDirectory() {
    auto& dir = registry().assetDirectory;
    // Worked out on first use and then kept; setting an empty path makes the next call work it out
    // again.
    if (dir.empty()) dir = defaultAssetDirectory();
    return dir;
}

void Resources::setAssetDirectory(std::filesystem::path directory) { registry().assetDirectory = std::move(directory); }

void Resources::forget(std::string_view path) {
    auto& cache = registry().cache;
    if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

void Resources::clearCache() { registry().cache.clear(); }

// The asset directory is left as it was.
void Resources::clearAll() {
    registry().cache.clear();
    registry().loaders.clear();
    registry().templates.clear();
}

} // namespace ob
