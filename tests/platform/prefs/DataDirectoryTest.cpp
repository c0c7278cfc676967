// The data folder follows the user's XDG data home and is created on demand.
#include "platform/prefs/DataDirectory.h"

#include "TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ob {
namespace {

// Each test runs with XDG_DATA_HOME pointing at a temporary folder, so the directory it asks for
// is made there and not in the user's real data home; the earlier setting is put back afterwards.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before setenv, which may invalidate getenv's pointer; saved_ stays empty if the
        // variable was unset.
        if (const char* value = std::getenv("XDG_DATA_HOME")) saved_ = value;
        setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
    }
    void TearDown() override {
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    test::TemporaryFolder folder_;
    std::optional<std::string> saved_;
};

TEST_F(DataDirectoryTest, IsTheGamesFolderUnderTheDataHomeAndExists) {
    const std::filesystem::path data = defaultDataDirectory();
    EXPECT_EQ(data, folder_ / "orbital-bloom");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(preferenceFile(data).parent_path(), data);
    EXPECT_FALSE(preferenceFile(data).filename().empty());
}

} // namespace
} // namespace ob
