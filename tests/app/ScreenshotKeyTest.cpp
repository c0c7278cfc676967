// The screenshot key: the user's pictures folder as user-dirs.dirs names it, a free name by date
// and time, and a frame taken at the press and written over the next frames as a PNG that reads
// back as the frame.
#include "app/ScreenshotKey.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/prefs/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stb_image.h>

namespace ob::app {
namespace {

// The parser gets the text and the home folder as arguments, so these cases touch no files and the
// home folder need not exist.
TEST(PicturesFolder, ReadsTheUserDirsConvention) {
    const std::filesystem::path home = "/home/ann";
    // An empty folder means that the text names no usable one. A path must be quoted and either
    // absolute or under $HOME; $HOME itself, with or without the slash, does not count.
    // Backslashes before quotes are removed, the last of two assignments wins, and the final line
    // may lack its newline.
    const struct {
        const char* text;
        std::optional<std::filesystem::path> folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"",
         "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Shots\\\"\"\n", "/home/ann/My \"Shots\""},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n",
         "/home/ann/b"}, // as a shell reads it
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt}, // "not used"
        {"XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt}, // not quoted: not the convention's form
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PicturesFolder::fromUserDirs(c.text, home), c.folder) << c.text;
}

TEST(ScreenshotKey, NamesAreTheDateAndTimeAndNeverTakeAnExistingFile) {
    // mkdtemp writes the unique letters over the XXXXXX in place, so it needs a modifiable string,
    // and the pattern holds the real path only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "ob-shots-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::tm moment{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March. The seconds stay 0
    // from the initialiser and appear as the last "00" of the name.
    moment.tm_year = 2027 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 28;
    moment.tm_hour = 1;
    moment.tm_min = 30;
    // A negative value lets mktime work out whether summer time is in force; a fixed 0 or 1 could
    // move the hour in the name.
    moment.tm_isdst = -1;
    const std::time_t time = std::mktime(&moment);
    const auto first = ScreenshotKey::freeName(folder, time);
    EXPECT_EQ(first, folder / "orbital-bloom-2027-03-28_01-30-00.png");
    // The temporary stream creates an empty file and closes it at once. The name is now taken, so
    // the same second must give the name ending in "-2".
    std::ofstream{first};
    EXPECT_EQ(ScreenshotKey::freeName(folder, time), folder / "orbital-bloom-2027-03-28_01-30-00-2.png");
    std::filesystem::remove_all(folder);
}

// A backend whose frame is a gradient, bottom row first as GL reads it.
class GradientBackend : public RenderBackend {
public:
    void drawFrame(const RenderFrame&) override {}
    bool readPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override {
        width = kWidth;
        height = kHeight;
        rgba.resize(kWidth * kHeight * 4);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kWidth + x) * 4)];
                // The colours encode the position, each cut to 8 bits: pixel x 300, y 199 gets 300
                // - 256 = 44, 199, and 59700 mod 256 = 52. A flipped or shifted image therefore
                // does not match.
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = static_cast<std::uint8_t>(x * y);
                // An alpha that is neither 0 nor 255 shows whether the saved file is made opaque
                // or just copies the frame's alpha.
                p[3] = 7;
            }
        return true;
    }
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;
};

class ScreenshotKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ob-shots-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        // HOME points into the test's own folder, and without XDG_CONFIG_HOME the configuration is
        // looked up in .config below it, where setPicturesFolder writes. The user's real folders
        // stay out of the test.
        setenv("HOME", root.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        render.setBackend(&backend);
        // The sink captures this fixture and collects each log line; the previous sink is kept for
        // TearDown.
        previous =
            Log::setSink([this](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    }
    void TearDown() override {
        // The old sink has to be back before the fixture goes, or a later log line would call a
        // lambda whose captured pointer dangles.
        Log::setSink(previous);
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(root);
    }
    // The value goes between the quotes unchanged, so a test can pass "$HOME/..." and leave the
    // expansion to the code under test.
    void setPicturesFolder(const char* value) {
        std::filesystem::create_directories(root / ".config");
        std::ofstream(root / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << value << "\"\n";
    }
    // Presses the key and draws frames until the screenshot is written; it must say so in one
    // line of `level` that holds `text`.
    void takeScreenshot(LogLevel level, const std::string& text) {
        ScreenshotKey key(root / "data");
        key.press();
        // At least one frame is drawn whatever busy() says after the press. The limit of 10,000
        // frames turns a screenshot that never finishes into a failure instead of a hang.
        for (int frames = 0; frames == 0 || (key.busy() && frames < 10'000); ++frames)
            key.frameDrawn(render);
        // The count is asserted because lines[0] is read next. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, level);
        EXPECT_NE(lines[0].second.find(text), std::string::npos) << lines[0].second;
    }

    std::filesystem::path root;
    std::vector<std::pair<std::string, std::string>> saved;
    RenderSystem render;
    GradientBackend backend;
    Log::Sink previous;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST_F(ScreenshotKeyTest, TheFrameGoesToThePicturesFolderAsAPngThatReadsBackAsTheFrame) {
    setPicturesFolder("$HOME/Pictures");
    // The wrapper ends the test when the helper failed; otherwise the next line would iterate a
    // folder that may not exist and throw.
    ASSERT_NO_FATAL_FAILURE(takeScreenshot(LogLevel::Info, (root / "Pictures/orbital-bloom-").string()));
    const std::filesystem::path file = std::filesystem::directory_iterator(root / "Pictures")->path();
    EXPECT_NE(lines[0].second.find(file.string()), std::string::npos) << lines[0].second;
    EXPECT_EQ(file.extension(), ".png");

    int width = 0, height = 0, channels = 0;
    // The final 4 asks stb_image for four bytes per pixel whatever the file stores, so the step of
    // 4 and the alpha check below hold; channels receives the file's own count.
    unsigned char* png = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr) << stbi_failure_reason();
    ASSERT_EQ(width, GradientBackend::kWidth);
    ASSERT_EQ(height, GradientBackend::kHeight);
    // Mismatches are counted rather than expected one by one, so a wrong image gives one message
    // instead of up to 64,000.
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = png + (y * width + x) * 4;
            const int glRow = height - 1 - y; // the top row of the file is GL's last
            wrong += p[0] != static_cast<std::uint8_t>(x) || p[1] != static_cast<std::uint8_t>(glRow) ||
                     p[2] != static_cast<std::uint8_t>(x * glRow) || p[3] != 255;
        }
    stbi_image_free(png);
    EXPECT_EQ(wrong, 0) << "pixels that differ from the frame";
}

// No user-dirs.dirs is written here, so the folder given to ScreenshotKey is used. Nothing in the
// test creates that folder, so saving has to.
TEST_F(ScreenshotKeyTest, WithoutAPicturesFolderItGoesToTheDataFolder) {
    takeScreenshot(LogLevel::Info, "Screenshot saved to \"" + (root / "data/orbital-bloom-").string());
}

TEST_F(ScreenshotKeyTest, AFolderThatCannotBeWrittenIsAnErrorLine) {
    // /dev/null is not a directory, so no folder can be made below it, even when the tests run as
    // root and permissions would not stop the write.
    setPicturesFolder("/dev/null/Pictures");
    takeScreenshot(LogLevel::Error, "not saved");
}

} // namespace
} // namespace ob::app
