// Progress export and import on the page: an export is a download of the progress file; an
// import opens the browser's file picker. The progress an import replaces stays in the page's
// storage, beside the values.
#pragma once

#include "platform/prefs/ProgressTransfer.h"

namespace ob {

class BrowserPreferenceStore;

class BrowserProgressTransfer final : public ProgressTransfer {
public:
    BrowserProgressTransfer(BrowserPreferenceStore& store, ProgressFile::KeyTypes types);
    ~BrowserProgressTransfer() override;

    void exportProgress(Done done) override;
    void importProgress(Done done) override;

    // For the browser's callback when the player chose a file (`tooLarge`: its text was not read).
    void chosen(std::string_view name, std::string_view text, bool tooLarge);

private:
    bool keepAside(const std::string& text, std::string& where) override;

    BrowserPreferenceStore& browserStore_;
    Done importDone_;
};

} // namespace ob
