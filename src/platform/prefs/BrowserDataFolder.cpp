// IDBFS, Emscripten's file system kept in IndexedDB, under the data folder. The copy to
// IndexedDB is asynchronous and walks the whole folder, so it runs only when a file in it changed.
#include "platform/prefs/BrowserDataFolder.h"

#include "engine/core/Log.h"

#include <emscripten.h>
#include <string>

namespace ob {

namespace {

constexpr double kMinimumMillisecondsBetweenCopies = 1000;

BrowserDataFolder* live = nullptr;
std::function<void(bool)>* pendingReady = nullptr;

// The newest change of the folder or a file in it, in milliseconds since the epoch: the page's
// in-memory file system stamps every write, which the file API rounds to whole seconds.
EM_JS(double, newestChange, (const char* folder), {
    try {
        const node = FS.lookupPath(UTF8ToString(folder)).node;
        let newest = node.timestamp;
        for (const name in node.contents) newest = Math.max(newest, node.contents[name].timestamp);
        return newest;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, mountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    const done = (error) => Module._ob_data_folder_loaded(error ? 0 : 1);
    try {
        if (!window.indexedDB) throw new Error("no IndexedDB");
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, done);
    } catch (e) {
        done(e);
    }
});

EM_JS(void, copyToIndexedDb, (void), {
    FS.syncfs(false, (error) => Module._ob_data_folder_copied(error ? 0 : 1));
});

double nowMilliseconds() { return emscripten_get_now(); }

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ob_data_folder_loaded(int succeeded) {
    if (!pendingReady) return;
    const std::function<void(bool)> ready = std::move(*pendingReady);
    delete pendingReady;
    pendingReady = nullptr;
    if (!succeeded)
        Log::warning("This browser does not let the page keep data (IndexedDB is not available, as in some "
                     "private windows): progress is kept only until the page is closed. Open the game in a "
                     "normal window to keep it.");
    ready(succeeded != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ob_data_folder_copied(int succeeded) {
    if (live) live->copyFinished(succeeded != 0);
}

void BrowserDataFolder::open(const std::filesystem::path& folder, std::function<void(bool)> ready) {
    pendingReady = new std::function<void(bool)>(std::move(ready));
    mountAndLoad(folder.c_str());
}

BrowserDataFolder::BrowserDataFolder(std::filesystem::path folder, bool persistent)
    : folder_(std::move(folder)), persistent_(persistent) {
    copiedChange_ = newestChange(folder_.c_str());
    live = this;
}

BrowserDataFolder::~BrowserDataFolder() {
    if (live == this) live = nullptr;
}

void BrowserDataFolder::frameEnd() {
    if (!persistent_ || copying_) return;
    if (nowMilliseconds() - lastCopyStarted_ < kMinimumMillisecondsBetweenCopies) return;
    if (newestChange(folder_.c_str()) > copiedChange_) copy();
}

void BrowserDataFolder::flush() {
    if (!persistent_) return;
    if (copying_) {
        copyAgain_ = true;
        return;
    }
    if (newestChange(folder_.c_str()) > copiedChange_) copy();
}

void BrowserDataFolder::copy() {
    copying_ = true;
    copyAgain_ = false;
    copiedChange_ = newestChange(folder_.c_str());
    lastCopyStarted_ = nowMilliseconds();
    copyToIndexedDb();
}

void BrowserDataFolder::copyFinished(bool succeeded) {
    copying_ = false;
    if (!succeeded) {
        // Try again with the next change; one warning is enough for a full or refused storage.
        copiedChange_ = 0;
        if (!failureReported_)
            Log::warning("Saved progress could not be written to the browser's storage (it may be full or "
                         "blocked); the game keeps trying. Free some space for this site to keep progress.");
        failureReported_ = true;
        return;
    }
    if (copyAgain_) flush();
}

} // namespace ob
