// The picture test: the game draws each look a player meets, at a fixed seed, saved data and
// moment, and each picture must match its reference in tests/pictures/references within the
// tolerance below. The moment of each is found by a headless run first (the waves, the drops and
// the damage come from the seed), then a windowed run takes the game's own screenshot there.
//
// A failing picture leaves the picture, its reference and their difference in the build folder
// and prints their paths. bash scripts/pictures.sh --update draws the references again, on
// purpose: a changed reference is reviewed like code.
#include "pictures/Picture.h"

#include "pictures/PictureCases.h"
#include "pictures/PictureRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iomanip>
#include <string>

namespace ob::test {
namespace {

namespace fs = std::filesystem;

// References are kept at a quarter of the 1280x720 window in each direction, each channel
// rounded to a multiple of 8 (a difference of at most 4, well within the tolerance).
constexpr int kShrink = 4;
constexpr int kReferenceStep = 8;
// After shrinking, a pixel differs when a channel is more than this far from the reference's
// (out of 255), and a picture fails when more than this share of its pixels differ (58 of
// 57600). Drawn by Mesa's softpipe instead of llvmpipe, a rasteriser of its own, no picture has
// more than 2 pixels beyond the tolerance; one changed caption of the settings panel makes 129.
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.001;
// A difference image shows each channel's difference this many times over.
constexpr int kDifferenceGain = 4;

const char* keyName(Key key) {
    switch (key) {
    case Key::Enter:
        return "Enter";
    case Key::Escape:
        return "Escape";
    case Key::Left:
        return "Left";
    default:
        return "a key";
    }
}

// What a developer runs to see the same picture: the game's options, and the keys the test
// presses (the command line cannot).
std::string howToSee(const PictureCase& look, const PictureRun& run) {
    char at[64];
    std::snprintf(at, sizeof at, " --screenshot x.png --at %.4f", *run.pictureAt);
    std::string text = "orbital-bloom" + run.commandLine + at;
    for (const PictureScript::Tap& tap : look.script.taps) {
        std::snprintf(at, sizeof at, ", pressing %s at %.2f s", keyName(tap.key), tap.seconds);
        text += at;
    }
    return text;
}

bool updating() {
    const char* update = std::getenv("OB_PICTURES_UPDATE");
    return update && *update && std::string(update) != "0";
}

// The game asks for a tint of (1 - health) x 0.3, and the screen must show what it asks: red
// rises over the scene and the scene's own colours dim by that much, nowhere more.
void expectTintAsAsked(const TintReading& tint) {
    ASSERT_TRUE(tint.taken && tint.seen.pixels > 0) << "the damage tint was not weighed";
    std::printf(
        "  damage tint: asked %.3f, seen %.3f from red and %.3f from green and blue over %ld pixels\n",
        static_cast<double>(tint.asked), tint.seen.fromRed, tint.seen.fromGreenAndBlue, tint.seen.pixels);
    EXPECT_GT(tint.asked, 0.f) << "the ship is not damaged at this moment";
    EXPECT_LE(tint.asked, kTintCeiling);
    EXPECT_NEAR(tint.seen.fromRed, tint.asked, kTintSlack) << "red over the scene is not as opaque as asked";
    EXPECT_NEAR(tint.seen.fromGreenAndBlue, tint.asked, kTintSlack)
        << "the scene under the tint is not as dim as asked";
    EXPECT_LT(tint.seen.shareAboveLimit, 0.01)
        << "parts of the screen are redder than a 0.3 tint can make them";
    EXPECT_TRUE(tint.redrawnAlike) << "the same frame drawn twice came out different";
}

// Compares the shrunk picture with its reference, or writes the reference when updating.
void expectLikeReference(const PictureCase& look, const PictureRun& run, const fs::path& output) {
    const std::optional<Picture> full = Picture::load(run.screenshot);
    ASSERT_TRUE(full.has_value()) << "no screenshot at " << run.screenshot;
    const Picture picture = full->shrunk(kShrink);
    const fs::path reference = fs::path(OB_PICTURE_REFERENCES) / (look.name + ".png");
    if (updating()) {
        ASSERT_TRUE(picture.rounded(kReferenceStep).save(reference)) << "cannot write " << reference;
        std::printf("  reference written: %s\n", reference.c_str());
        return;
    }
    const std::optional<Picture> expected = Picture::load(reference);
    ASSERT_TRUE(expected.has_value())
        << "no reference " << reference << "; bash scripts/pictures.sh --update draws the references";
    const PictureDifference difference = picture.compare(*expected, kChannelTolerance);
    std::printf("  against its reference: %ld pixels beyond the tolerance (%.3f %%), largest difference %d\n",
                difference.differing, difference.share * 100, difference.largest);
    if (difference.share <= kDifferingShare) return;
    const fs::path seen = output / (look.name + ".png");
    const fs::path kept = output / (look.name + "-reference.png");
    const fs::path marked = output / (look.name + "-difference.png");
    picture.save(seen);
    expected->save(kept);
    picture.difference(*expected, kChannelTolerance, kDifferenceGain).save(marked);
    ADD_FAILURE()
        << std::fixed << std::setprecision(3) << look.name << ": " << difference.differing << " pixels ("
        << difference.share * 100 << " %, at most " << kDifferingShare * 100
        << " % allowed) differ from the reference by more than " << kChannelTolerance
        << " in a channel (largest " << difference.largest << ").\n  picture:    " << seen.string()
        << "\n  reference:  " << kept.string() << "\n  difference: " << marked.string()
        << " (magenta: beyond the tolerance)\n  full size:  " << run.screenshot.string()
        << "\n  A change on purpose: bash scripts/pictures.sh --update, and review the new reference.";
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, MatchesItsReference) {
    const PictureCase& look = GetParam();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "DISPLAY is not set; start Xvfb (Xvfb :99 &) and export DISPLAY=:99";

    const fs::path output = fs::path(OB_PICTURE_OUTPUT);
    fs::create_directories(output);
    const PictureRun run = runPicture(look, output);
    ASSERT_EQ(run.failure, "");
    ASSERT_TRUE(run.headlessStarted) << "the game did not start headless";
    ASSERT_TRUE(run.pictureAt.has_value())
        << look.name << ": the moment (" << look.momentText << ") did not come within " << look.limit
        << " s of simulated time";
    std::printf("%s: %s\n  moment at %.4f s, picture at %.4f s: %s\n", look.name.c_str(), look.shows.c_str(),
                *run.momentAt, *run.pictureAt, howToSee(look, run).c_str());
    ASSERT_TRUE(run.windowedStarted) << "the game did not open its window on " << display;
    EXPECT_EQ(run.headlessExit, 0) << "the headless run failed (an error was logged?)";
    EXPECT_EQ(run.windowedExit, 0) << "the windowed run failed (an error was logged, or no screenshot)";
    ASSERT_TRUE(run.windowedMomentAt.has_value()) << "the windowed run never reached the moment";
    EXPECT_DOUBLE_EQ(*run.windowedMomentAt, *run.momentAt)
        << "the windowed run played another game than the headless one";
    if (look.weighTint) expectTintAsAsked(run.tint);
    expectLikeReference(look, run, output);
}

INSTANTIATE_TEST_SUITE_P(Look, PictureTest, ::testing::ValuesIn(pictureCases()),
                         [](const ::testing::TestParamInfo<PictureCase>& look) { return look.param.name; });

} // namespace
} // namespace ob::test
