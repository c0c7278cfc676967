// Where the game's data is found: the override, the build tree, beside an installed program, the
// folder it was built for; each step only when the ones before it are missing.
#include "engine/core/AssetLocation.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace ob {
namespace {

namespace fs = std::filesystem;

class AssetLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ob-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path folder(const fs::path& relative) {
        fs::create_directories(root / relative);
        return root / relative;
    }
    void file(const fs::path& relative) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "x";
    }

    fs::path root;
};

TEST_F(AssetLocationTest, EachPlaceIsUsedOnlyWhenTheOnesBeforeItAreMissing) {
    // A build tree with its assets, a program installed under a prefix with its data, and the
    // folder a program was built to be installed in.
    file("build/CMakeCache.txt");
    folder("build/assets");
    file("build/src/app/orbital-bloom");
    file("prefix/bin/orbital-bloom");
    folder("prefix/share/orbital-bloom");
    folder("override");
    folder("configured");
    const fs::path built = root / "build/src/app/orbital-bloom",
                   installed = root / "prefix/bin/orbital-bloom",
                   copied = root / "elsewhere/bin/orbital-bloom";
    file("elsewhere/bin/orbital-bloom");
    struct Case {
        const char* what;
        std::string override;
        fs::path executable;
        fs::path expected;
        bool found;
    };
    const Case cases[] = {
        {"an override wins", (root / "override").string(), built, root / "override", true},
        {"a missing override is passed over", (root / "nothing").string(), built, root / "build/assets",
         true},
        {"the build tree's own program", "", built, root / "build/assets", true},
        {"an installed program", "", installed, root / "prefix/share/orbital-bloom", true},
        {"a program copied without its data", "", copied, root / "configured", true},
        {"no program file known", "", "", root / "configured", true},
    };
    for (const Case& c : cases) {
        const AssetLocation location =
            AssetLocation::find({c.override, c.executable, "../share/orbital-bloom", root / "configured"});
        EXPECT_EQ(location.folder, c.expected) << c.what;
        EXPECT_EQ(location.found, c.found) << c.what;
    }
}

TEST_F(AssetLocationTest, NothingFoundListsEveryPlaceLookedIn) {
    file("prefix/bin/orbital-bloom");
    // A build tree that has not made its assets yet is no build tree to read from.
    file("prefix/CMakeCache.txt");
    const AssetLocation location =
        AssetLocation::find({(root / "override").string(), root / "prefix/bin/orbital-bloom",
                             "../share/orbital-bloom", root / "configured"});
    EXPECT_FALSE(location.found);
    const std::vector<fs::path> searched = {root / "override", root / "prefix/assets",
                                            root / "prefix/share/orbital-bloom", root / "configured"};
    EXPECT_EQ(location.searched, searched);
    EXPECT_EQ(location.folder, root / "configured");
}

} // namespace
} // namespace ob
