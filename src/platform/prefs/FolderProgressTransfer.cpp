/*
 * Exports progress as one file in a folder and imports it from a file dropped on the window,
 * reporting each outcome through a callback. The export and the copy kept aside both go through
 * the same write-then-rename helper. A drop is measured, read whole and handed to the base class's
 * importText, so the parsing is not done here. The callback given to importProgress is stored, and
 * importFile answers through it later.
 */
#include "platform/prefs/FolderProgressTransfer.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ob {

namespace {

// An unset variable and one set to nothing both give an empty path, so callers test only for
// empty.
std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

// One entry of user-dirs.dirs, as the desktop writes it: XDG_DOWNLOAD_DIR="$HOME/Downloads".
std::filesystem::path userDirectory(const std::string& name, const std::filesystem::path& home) {
    std::filesystem::path config = environmentPath("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        // The smallest accepted line is the name, =" and a closing quote, hence size + 3. Without
        // that check a line ending right after =" would pass, its one quote counted as both
        // opening and closing, and the length below would wrap around.
        if (!line.starts_with(name + "=\"") || line.size() < name.size() + 3 || line.back() != '"') continue;
        std::string value = line.substr(name.size() + 2, line.size() - name.size() - 3);
        // The rest after $HOME starts with a slash, and joining an absolute path would replace
        // home altogether; relative_path drops that slash.
        if (value.starts_with("$HOME")) return home / std::filesystem::path(value.substr(5)).relative_path();
        if (value.starts_with("/")) return value;
    }
    return {};
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined counts as no
    // folder.
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// Written beside its place first and then renamed, so a full disk never leaves half a file.
bool writeWhole(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // The part file sits in the same folder as the target, so the rename stays within one file
    // system and replaces an earlier file of that name in one step.
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may reach the disk only on closing, so the stream is tested after this;
        // testing sooner could miss a full disk.
        out.close();
        if (!out) {
            error = "cannot write \"" + part.string() + "\"";
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(part, file, renamed);
    if (!renamed) return true;
    error = "cannot write \"" + file.string() + "\": " + renamed.message();
    // The error code is reused here only because its message has already been copied into the
    // error text.
    std::filesystem::remove(part, renamed);
    return false;
}

} // namespace

FolderProgressTransfer::FolderProgressTransfer(PreferenceStore& store, ProgressFile::KeyTypes types,
                                               std::filesystem::path exportFolder,
                                               std::filesystem::path asideFolder)
    : ProgressTransfer(store, std::move(types)), exportFolder_(std::move(exportFolder)),
      asideFolder_(std::move(asideFolder)) {}

std::filesystem::path FolderProgressTransfer::defaultExportFolder(const std::filesystem::path& fallback) {
    const std::filesystem::path home = environmentPath("HOME");
    if (!home.empty()) {
        // Each folder is tried first as configured and then under its usual name in home, so an
        // existing ~/Downloads is preferred to a configured documents folder.
        for (const auto& [name, folder] :
             {std::pair{"XDG_DOWNLOAD_DIR", "Downloads"}, {"XDG_DOCUMENTS_DIR", "Documents"}}) {
            if (const auto chosen = userDirectory(name, home); isFolder(chosen)) return chosen;
            if (isFolder(home / folder)) return home / folder;
        }
    }
    return fallback;
}

void FolderProgressTransfer::exportProgress(Done done) {
    const std::filesystem::path file = exportFolder_ / fileName();
    std::string error;
    if (!writeWhole(file, exportText(), error)) {
        Log::warning("The progress could not be exported: " + error +
                     ". Free some space there, or make the folder "
                     "writable.");
        done({Outcome::Failed, error});
        return;
    }
    Log::info("Progress exported to \"" + file.string() +
              "\". Drop that file on the game's window, here or on "
              "another computer, or import it on the game's page, to carry the progress over.");
    done({Outcome::Exported, file.string()});
}

void FolderProgressTransfer::importProgress(Done done) {
    // Kept beyond this call, because the file arrives later through importFile.
    importDone_ = std::move(done);
    importDone_({Outcome::AwaitingFile, {}});
}

void FolderProgressTransfer::importFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    Result result;
    // The size is checked before anything is read, so an oversized file is never loaded into
    // memory; one of exactly kMaximumBytes still passes.
    if (error || size > ProgressFile::kMaximumBytes) {
        result = {Outcome::Rejected, error ? error.message() : "larger than any progress file"};
        Log::warning("The dropped file \"" + file.string() + "\" was not imported (" + result.detail +
                     "); nothing was changed.");
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        result = in ? importText(text.str(), file.string())
                    : Result{Outcome::Failed, "cannot read \"" + file.string() + "\""};
    }
    // A drop may come before importProgress was ever called, when there is nobody to tell. The
    // callback is not cleared, so later drops report to it too.
    if (importDone_) importDone_(result);
}

// On success the string receives the quoted path of the copy, on failure the reason it could not
// be written.
bool FolderProgressTransfer::keepAside(const std::string& text, std::string& where) {
    std::error_code ignored;
    // A failure here needs no handling of its own: the write below then fails and says why.
    std::filesystem::create_directories(asideFolder_, ignored);
    std::string name = fileName();
    // Goes in before the last four characters, which relies on fileName() ending in a dot and a
    // three-letter extension.
    name.insert(name.size() - 4, "-before-import");
    const std::filesystem::path file = asideFolder_ / name;
    if (!writeWhole(file, text, where)) return false;
    where = "\"" + file.string() + "\"";
    return true;
}

} // namespace ob
