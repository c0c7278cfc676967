// Whole or not at all: a file whose writing fails leaves what stood at its name untouched and no
// temporary file behind; one written without a fault replaces it.
#include "engine/core/AtomicFile.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ob {
namespace {

// Writes through AtomicFile in a fresh temporary folder and then looks at the folder from outside:
// the bytes under the target name and the number of entries left. Each AtomicFile lives in an
// inner block, so its destructor has run before the entries are counted. The failing write takes
// place in a forked child under a file-size limit, and the parent judges the result by the exit
// status and by what is on disk.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ob-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string contents(const std::filesystem::path& file) {
        // A file that cannot be opened gives an empty string, the same as an empty file.
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path folder;
};

TEST_F(AtomicFileTest, AFileWrittenWholeTakesTheName) {
    std::ofstream(folder / "shot.png") << "old";
    {
        AtomicFile file(folder / "shot.png");
        file.write("new ", 4);
        EXPECT_EQ(contents(folder / "shot.png"), "old") << "nothing shows before the commit";
        file.write("picture", 7);
        ASSERT_TRUE(file.commit()) << file.error();
    }
    EXPECT_EQ(contents(folder / "shot.png"), "new picture");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AFileLeftUncommittedLeavesNothing) {
    {
        AtomicFile file(folder / "shot.png");
        file.write("half", 4);
    }
    EXPECT_EQ(entries(), 0u);
}

// Past a file-size limit every write fails (EFBIG): in a child, which may lower its own limit.
TEST_F(AtomicFileTest, AFailedWriteKeepsWhatWasThere) {
    std::ofstream(folder / "shot.png") << "old";
    // Flushed before the fork so that the child does not inherit a copy of output still waiting in
    // the stdio buffers.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of this signal ends the process; when it is ignored, the write fails
        // with an error that AtomicFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        bool refused = false;
        {
            // The block must close before _exit, which runs no destructors; otherwise the object's
            // own cleanup would be skipped and the entry count below could not judge it.
            AtomicFile file(folder / "shot.png");
            const std::string block(4096, 'x');
            file.write(block.data(), block.size());
            file.write(block.data(), block.size());
            refused = !file.commit() && file.error().find("too large") != std::string::npos;
        }
        // Leaves at once, so the child neither carries on with the test run nor reaches TearDown,
        // which would delete the folder the parent still has to inspect.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the commit failed, saying why";
    EXPECT_EQ(contents(folder / "shot.png"), "old");
    EXPECT_EQ(entries(), 1u) << "no temporary file left";
}

} // namespace
} // namespace ob
