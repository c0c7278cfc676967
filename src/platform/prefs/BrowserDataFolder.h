// The data folder of the browser build: a folder of the page's file system whose files are kept
// in the browser's IndexedDB, so saved progress survives a reload or a closed tab. Writes go to
// memory at once; the folder is copied to IndexedDB after frames that changed it, at most about
// once a second, and at once when the page is hidden or closed.
#pragma once

#include "engine/core/Engine.h"

#include <filesystem>
#include <functional>

namespace ob {

class BrowserDataFolder : public EngineSystem {
public:
    // Mounts `folder` and fills it from IndexedDB, then calls `ready` with true. Where IndexedDB
    // is not available (some private modes) the folder stays in memory: one warning, and
    // `ready` gets false. `ready` is called once, from a later browser callback.
    static void open(const std::filesystem::path& folder, std::function<void(bool persistent)> ready);

    BrowserDataFolder(std::filesystem::path folder, bool persistent);
    ~BrowserDataFolder() override;
    BrowserDataFolder(const BrowserDataFolder&) = delete;
    BrowserDataFolder& operator=(const BrowserDataFolder&) = delete;

    // After the preference store committed the frame's writes (added to the engine after it).
    void frameEnd() override;
    // Copies every change to IndexedDB now (the page is being hidden or closed).
    void flush();

    bool persistent() const { return persistent_; }
    // For the browser's callback when a copy ends.
    void copyFinished(bool succeeded);

private:
    void copy();

    std::filesystem::path folder_;
    bool persistent_;
    bool copying_ = false;
    bool copyAgain_ = false;
    bool failureReported_ = false;
    double copiedChange_ = 0; // newest change (ms since the epoch) the last copy started from
    double lastCopyStarted_ = -1e9;
};

} // namespace ob
