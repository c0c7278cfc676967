// One running game per data folder: an advisory lock on a file in the folder, held for the whole
// run and let go by the kernel when the process ends, however it ends (a crash never leaves the
// folder locked). Desktop only: the browser's tabs share their folder in another way.
#pragma once

#include <filesystem>
#include <string>

namespace ob {

class DataFolderLock {
public:
    enum class State {
        Held, // this process is the folder's one writer
        HeldElsewhere, // another process holds it: this one must not write
        Unavailable, // no lock could be made (see error()); the run goes on without one
    };

    // Takes the lock without waiting. The folder is created if missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    // Names the lock file itself (its device and inode in hexadecimal, "803_1a2b"), the same for
    // every process that opens it, whatever path led there. Empty when Unavailable.
    const std::string& identity() const { return identity_; }

    static std::filesystem::path lockFile(const std::filesystem::path& folder);

private:
    int descriptor_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
    std::string identity_;
};

} // namespace ob
