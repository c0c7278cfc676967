// A file that is written whole or not at all. The bytes go to a temporary file beside the
// target; every failed write (a full disk, a quota, an I/O error) is kept, and only a file that
// was written and closed without one takes the target's name. A target that exists and is not a
// plain file (a device such as /dev/full, a pipe) is written in place, with the same checks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ob {

class AtomicFile {
public:
    // Opens the temporary file; failed() tells whether that worked.
    explicit AtomicFile(std::filesystem::path target);
    // Removes the temporary file unless commit() succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes; nothing more is written once anything failed.
    void write(const void* data, std::size_t size);
    // Closes the file and gives it the target's name. False when anything failed on the way.
    bool commit();

    bool failed() const { return !error_.empty(); }
    // What failed first, with the system's reason ("writing it failed: No space left on device").
    const std::string& error() const { return error_; }
    const std::filesystem::path& target() const { return target_; }

private:
    void fail(const std::string& what);

    std::filesystem::path target_;
    std::filesystem::path destination_; // the target with its links followed
    std::filesystem::path temporary_; // empty when written in place
    int descriptor_ = -1;
    bool committed_ = false;
    std::string error_;
};

} // namespace ob
