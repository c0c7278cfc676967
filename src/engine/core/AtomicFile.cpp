#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ob {

namespace {

// A plain file, or nothing yet, is replaced by renaming; anything else (a device, a pipe, a
// socket) is a place to write to, and renaming over it would replace the device itself.
bool replacedByRename(const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return true;
    return S_ISREG(status.st_mode);
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    if (!replacedByRename(target_)) {
        descriptor_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        if (descriptor_ < 0) fail("opening it failed");
        return;
    }
    // Beside the target, so that the rename stays on one file system; a symbolic link's own
    // target is the file that is replaced.
    std::error_code ignored;
    destination_ = std::filesystem::weakly_canonical(target_, ignored);
    if (destination_.empty()) destination_ = target_;
    const std::string stem =
        (destination_.parent_path() / ("." + destination_.filename().string() + ".")).string();
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_ = stem + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor_ < 0 && errno != EEXIST) break;
    }
    if (descriptor_ < 0) {
        temporary_.clear();
        fail("making a file in its folder failed");
    }
}

AtomicFile::~AtomicFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicFile::fail(const std::string& what) {
    if (error_.empty()) error_ = what + ": " + std::strerror(errno);
}

void AtomicFile::write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0 && !failed()) {
        const ssize_t written = ::write(descriptor_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            fail("writing it failed");
            return;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

bool AtomicFile::commit() {
    if (descriptor_ >= 0) {
        // Some file systems (network ones) report a failed write only here.
        if (::close(descriptor_) != 0) fail("finishing it failed");
        descriptor_ = -1;
    }
    if (failed()) return false;
    if (!temporary_.empty() && ::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        fail("giving it its name failed");
        return false;
    }
    committed_ = true;
    return true;
}

} // namespace ob
