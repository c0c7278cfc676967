// The player's progress carried out of the game as a file and read back: the settings' export and
// import buttons, on what the platform offers (a download and a file picker on the page, a folder
// and a file dropped on the window on the desktop). An import is checked whole before it
// replaces anything, and the progress it replaces is kept aside first.
#pragma once

#include "platform/prefs/ProgressFile.h"

#include <functional>
#include <string>
#include <string_view>

namespace ob {

class PreferenceStore;

class ProgressTransfer {
public:
    enum class Outcome {
        Exported, // `detail`: where the file went
        Imported, // `detail`: where the replaced progress was kept
        Rejected, // the file is not sound progress of this game; `detail` says why; nothing changed
        Failed, // the file could not be written or read; `detail` says why; nothing changed
        AwaitingFile, // the player is to hand a file over (dropped on the window)
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::string detail;
    };
    using Done = std::function<void(const Result&)>;

    // The service the settings use; null where there is none (tests, headless runs).
    static void setService(ProgressTransfer* service) { service_ = service; }
    static ProgressTransfer* service() { return service_; }

    virtual ~ProgressTransfer();
    ProgressTransfer(const ProgressTransfer&) = delete;
    ProgressTransfer& operator=(const ProgressTransfer&) = delete;

    // Writes every saved value as a progress file; `done` runs once, now or from a later callback.
    virtual void exportProgress(Done done) = 0;
    // Asks the player for a file; `done` runs with each outcome (AwaitingFile first, where the
    // file comes later). A later call replaces `done`.
    virtual void importProgress(Done done) = 0;

    // After an import replaced the values (the app reloads what the game read from them).
    void onReplaced(std::function<void()> replaced) { replaced_ = std::move(replaced); }

    // "orbital-bloom-progress-YYYYMMDD-HHMMSS.txt" for the current local time.
    static std::string fileName();

protected:
    ProgressTransfer(PreferenceStore& store, ProgressFile::KeyTypes types);

    std::string exportText() const;
    // The whole import once a file's text is here: checked, the current values kept aside
    // (keepAside), replaced, committed, and the app told. `source` names the file for the log.
    Result importText(std::string_view text, std::string_view source);
    // Puts `text` (the current progress as a file) somewhere safe; false, with `where` saying
    // why, when it cannot, and the import stops there.
    virtual bool keepAside(const std::string& text, std::string& where) = 0;

    PreferenceStore& store_;

private:
    ProgressFile::KeyTypes types_;
    std::function<void()> replaced_;
    static inline ProgressTransfer* service_ = nullptr;
};

} // namespace ob
