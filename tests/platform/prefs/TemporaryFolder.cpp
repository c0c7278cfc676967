// Per-test temporary folders.
#include "TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

namespace ob::test {

// mkdtemp replaces the six X's of the pattern in place, so the string holds the real path once the
// call succeeds. It creates the folder with rights for its owner alone, which is why read and
// search rights for group and others are added afterwards.
TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ob-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    path_ = pattern;
    // Tests that drop root rights still need to reach their files.
    std::filesystem::permissions(
        path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                   std::filesystem::perms::others_exec);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // Each entry gets its owner rights before increment steps into it, so a folder left unreadable
    // is opened up in time.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }
    std::filesystem::remove_all(path_, error);
}

} // namespace ob::test
