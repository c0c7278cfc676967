// flock() rather than fcntl() locks: a flock belongs to the open file, so no other descriptor of
// the same file that the process opens and closes (SQLite opens the folder's files too) can let
// it go by accident. The descriptor is close-on-exec, so a program the game starts (a browser for
// a link) never inherits the lock and keeps the folder locked after the game has gone.
#include "platform/prefs/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace ob {

namespace {
constexpr const char* kLockFileName = "instance.lock";
} // namespace

std::filesystem::path DataFolderLock::lockFile(const std::filesystem::path& folder) {
    return folder / kLockFileName;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = lockFile(folder);
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    // A read-only folder still takes a lock on a lock file that is already there.
    if (descriptor_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) {
        error_ = "\"" + file.string() + "\" cannot be opened: " + std::strerror(errno);
        return;
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        error_ = "\"" + file.string() + "\" is not a plain file";
        ::close(descriptor_);
        descriptor_ = -1;
        return;
    }
    char identity[64];
    std::snprintf(identity, sizeof identity, "%llx_%llx", static_cast<unsigned long long>(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    identity_ = identity;
    int result = 0;
    while ((result = ::flock(descriptor_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
    } else {
        error_ = "\"" + file.string() + "\" cannot be locked: " + std::strerror(errno);
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace ob
