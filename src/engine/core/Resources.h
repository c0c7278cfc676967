// The registry of loadable resources: named templates (planets, "LevelComplete") and resources
// loaded by path (audio clips), made by loaders that the engine's modules install.
#pragma once

#include "engine/core/Template.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ob {

// Base of every resource loaded by path.
class Resource {
public:
    virtual ~Resource() = default;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Resource>(std::string_view path)>;

    static void registerTemplate(std::string name, Template::Builder builder);
    // The template registered under `name`, or null.
    static const Template* loadTemplate(std::string_view name);

    // Adds a loader; loaders are asked in order until one returns a resource.
    static void addLoader(Loader loader);
    // The resource at `path` if it exists and is a T, else null. Loaded once, then cached.
    template <class T> static T* load(std::string_view path) { return dynamic_cast<T*>(loadResource(path)); }
    static Resource* loadResource(std::string_view path);
    // Loads a resource ahead of its first use (the asynchronous scene load calls this).
    static void preload(std::string_view path) { loadResource(path); }

    // Folder of generated assets, found once (see AssetLocation); one warning when there is none.
    static const std::filesystem::path& assetDirectory();
    static void setAssetDirectory(std::filesystem::path directory);

    // Forgets what was cached under `path`, a miss included, so the next load asks the loaders
    // again: for a file that arrives after it was first asked for (downloaded in the background).
    static void forget(std::string_view path);

    // Every path asked for so far, with what it loaded (null for a path that none could load).
    static void
    forEachCached(const std::function<void(std::string_view path, const Resource* resource)>& visit);

    // Drops cached resources and loaders (tests start from a clean registry).
    static void clearCache();
    static void clearAll();
};

} // namespace ob
