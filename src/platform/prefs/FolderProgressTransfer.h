// Progress export and import on the desktop: an export is a file in the player's download (or
// documents) folder, said in an info line; an import is a progress file dropped on the window.
#pragma once

#include "platform/prefs/ProgressTransfer.h"

#include <filesystem>

namespace ob {

class FolderProgressTransfer final : public ProgressTransfer {
public:
    // Exports go to `exportFolder`; the progress an import replaces is kept in `asideFolder`.
    FolderProgressTransfer(PreferenceStore& store, ProgressFile::KeyTypes types,
                           std::filesystem::path exportFolder, std::filesystem::path asideFolder);

    void exportProgress(Done done) override;
    // Says to drop a file on the window; the drop (importFile) finishes it.
    void importProgress(Done done) override;
    // A file dropped on the window: imported if it is sound progress of this game, at any time.
    void importFile(const std::filesystem::path& file);

    // The desktop's download folder (XDG_DOWNLOAD_DIR of user-dirs.dirs, else ~/Downloads), else
    // its documents folder, else `fallback`: the first that exists.
    static std::filesystem::path defaultExportFolder(const std::filesystem::path& fallback);

private:
    bool keepAside(const std::string& text, std::string& where) override;

    std::filesystem::path exportFolder_;
    std::filesystem::path asideFolder_;
    Done importDone_;
};

} // namespace ob
