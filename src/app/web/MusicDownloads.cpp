/*
 * Fetches missing music one track at a time and stores it in the asset folder. The loader from
 * install() passes a missed path to request(), startNext() begins the front of the queue, and
 * arrived() or failed() removes that entry and starts the next. The front must stay the running
 * download until its callback comes.
 */
#include "app/web/MusicDownloads.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <emscripten.h>
#include <fstream>
#include <system_error>

namespace ob::app {

namespace {

constexpr std::string_view kMusicFolder = "music/";
constexpr const char* kExtension = ".ogg";

// The callbacks are plain functions given no user data, so they find the object here; once it is
// destroyed, a late callback does nothing.
MusicDownloads* live = nullptr;

void onArrived(void*, void* data, int size) {
    if (live) live->arrived(data, size);
}

void onFailed(void*) {
    if (live) live->failed();
}

} // namespace

MusicDownloads::MusicDownloads(std::filesystem::path assetDirectory, std::string baseUrl)
    : assetDirectory_(std::move(assetDirectory)), baseUrl_(std::move(baseUrl)) {
    live = this;
}

MusicDownloads::~MusicDownloads() {
    if (live == this) live = nullptr;
}

// The loader captures this, so the object must outlive its use.
void MusicDownloads::install() {
    // Asked only after the audio loader found no such file; it never makes a resource itself.
    Resources::addLoader([this](std::string_view path) -> std::shared_ptr<Resource> {
        if (path.substr(0, kMusicFolder.size()) == kMusicFolder) request(path);
        return nullptr;
    });
}

void MusicDownloads::request(std::string_view path) {
    // A path stays in asked_ after its download ends, so a failed track is not tried again.
    if (asked_.contains(path)) return;
    asked_.emplace(path);
    queue_.emplace_back(path);
    if (!downloading_) startNext();
}

void MusicDownloads::startNext() {
    if (queue_.empty()) return;
    downloading_ = true;
    // With the base "assets/", "music/track3" becomes "assets/music/track3.ogg".
    const std::string url = baseUrl_ + queue_.front() + kExtension;
    emscripten_async_wget_data(url.c_str(), nullptr, onArrived, onFailed);
}

void MusicDownloads::arrived(const void* data, int size) {
    // Copied, because pop_front destroys the string.
    const std::string path = queue_.front();
    queue_.pop_front();
    downloading_ = false;
    std::filesystem::path file = assetDirectory_ / path;
    file += kExtension;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    out.write(static_cast<const char*>(data), size);
    // Closing flushes the stream, so a write that fails late still shows in the test below.
    out.close();
    if (!out)
        Log::warning("Music \"" + path + "\" arrived but could not be stored (" + file.string() +
                     "); the game plays on without it.");
    // The game asked for it before it was here: the miss is forgotten, so the next ask loads it.
    Resources::forget(path);
    startNext();
}

void MusicDownloads::failed() {
    const std::string path = queue_.front();
    queue_.pop_front();
    downloading_ = false;
    Log::warning("Music \"" + path + "\" could not be downloaded from " + baseUrl_ +
                 "; the game plays on without it. Check the connection and reload the page to hear it.");
    startNext();
}

} // namespace ob::app
