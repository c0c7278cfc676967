// The preference store of the browser build: one IndexedDB record per key, read whole at start.
// Each frame's writes go out as one IndexedDB transaction requested at the frame's end, so a
// kill is on its way to the disk before the frame that shows it reaches the screen; nothing is
// left for pagehide or visibilitychange to finish, which a closing page cannot wait for.
#pragma once

#include "platform/prefs/TablePreferenceStore.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ob {

class BrowserPreferenceStore final : public TablePreferenceStore {
public:
    using Ready = std::function<void(std::unique_ptr<BrowserPreferenceStore>)>;

    // Opens the game's database and reads every value, then calls `ready` from a later browser
    // callback. Without IndexedDB (some private windows) the store keeps its values in memory:
    // one warning, and persistent() is false.
    static void open(Ready ready);
    ~BrowserPreferenceStore() override;
    BrowserPreferenceStore(const BrowserPreferenceStore&) = delete;
    BrowserPreferenceStore& operator=(const BrowserPreferenceStore&) = delete;

    // Requests one transaction (relaxed durability: written through to the system at once, as
    // the desktop's commits are) for every key written since the last commit. One that fails
    // (storage full, blocked) is followed some frames later by a rewrite of every value.
    void commitFrame() override;
    // The same with strict durability, which has the browser flush its storage to the disk.
    void checkpoint() override;

    bool persistent() const { return persistent_; }
    // Commits what is pending, then writes nothing more; `done` runs once every transaction
    // requested has completed (the game goes on in another tab, which reads all of it).
    void handOver(std::function<void()> done);
    // Keeps `text` (the progress an import replaces) in the database beside the values, in the
    // same transaction as the next commit: either both are stored or neither.
    void keepAside(const std::string& text);

    // Whether the values of the earlier store `source` were looked for already (noteCarried).
    bool carried(std::string_view source) const;
    // Records that they were, and how it went (`outcome`), in the same transaction as the next
    // commit, so that the values carried and the record are stored together or not at all.
    void noteCarried(const std::string& source, const std::string& outcome);

    // For the browser's callbacks.
    static void finishOpening(bool succeeded);
    void carriedFrom(std::string_view source);
    void loaded(std::string_view key, int type, double number, std::string_view text);
    void committed(bool succeeded);

private:
    explicit BrowserPreferenceStore(bool persistent);
    void request(bool strict);

    bool persistent_;
    bool handedOver_ = false;
    bool rewriteAll_ = false;
    bool carriedStaged_ = false;
    bool failureReported_ = false;
    int inFlight_ = 0;
    int retryFrames_ = 0;
    std::function<void()> handOverDone_;
    std::vector<std::string> carried_;
};

} // namespace ob
