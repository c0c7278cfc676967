// The command line: accepted forms and the messages for the rejected ones.
#include "app/Options.h"

#include <gtest/gtest.h>

namespace ob::app {
namespace {

TEST(OptionsTest, AcceptedForms) {
    const auto r = parseOptions({"--size", "1920x1080", "--fullscreen", "--seconds", "5", "--screenshot", "a.png",
                                 "--at", "2.5", "--seed", "42", "--data-dir", "saves", "--autoplay", "--headless"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.width, 1920);
    EXPECT_EQ(r.options.height, 1080);
    EXPECT_EQ(r.options.fullscreen, true);
    EXPECT_DOUBLE_EQ(r.options.seconds, 5);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_DOUBLE_EQ(r.options.screenshotAt, 2.5);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDirectory, "saves");
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(parseOptions({"--windowed"}).options.fullscreen, false);
    EXPECT_FALSE(parseOptions({}).options.fullscreen.has_value());
    EXPECT_EQ(parseOptions({"--language", "pt_BR"}).options.language, "pt_BR");
    EXPECT_FALSE(parseOptions({}).options.difficulty.has_value());
    EXPECT_EQ(parseOptions({"--difficulty", "easy"}).options.difficulty, 0);
    EXPECT_EQ(parseOptions({"--difficulty", "legendary"}).options.difficulty, 2);
    EXPECT_EQ(parseOptions({"--deliver-reminder", "7"}).options.deliverReminder, 7);
    EXPECT_EQ(parseOptions({"--opened-by-reminder", "12"}).options.openedByReminder, 12);
    EXPECT_EQ(parseOptions({"--safe-area", "44"}).options.safeArea, (std::array<float, 4>{44, 44, 44, 44}));
    EXPECT_EQ(parseOptions({"--safe-area", "0,44,21.5,30"}).options.safeArea,
              (std::array<float, 4>{0, 44, 21.5f, 30}));
}

TEST(OptionsTest, RejectedFormsSayWhatIsWrong) {
    const std::string kSafeAreaNeeds =
        "--safe-area needs N or TOP,RIGHT,BOTTOM,LEFT in points, for example --safe-area 0,44,21,44";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--size", "big"}, "--size needs WIDTHxHEIGHT, for example --size 1280x720"},
        {{"--size", "10x10"}, "--size needs WIDTHxHEIGHT, for example --size 1280x720"},
        {{"--size"}, "--size needs WIDTHxHEIGHT, for example --size 1280x720"},
        {{"--seed", "x"}, "--seed needs a number"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        {{"--language", "ja"}, "--language does not know 'ja': use en, es, fr, de, ru, pt, it or nl"},
        {{"--language", "C"}, "--language does not know 'C': use en, es, fr, de, ru, pt, it or nl"},
        {{"--difficulty", "Hard"}, "--difficulty needs easy, hard or legendary"},
        {{"--difficulty"}, "--difficulty needs easy, hard or legendary"},
        {{"--deliver-reminder", "0"}, "--deliver-reminder needs a reminder number"},
        {{"--deliver-reminder", "7x"}, "--deliver-reminder needs a reminder number"},
        {{"--opened-by-reminder"}, "--opened-by-reminder needs a reminder number"},
        {{"--safe-area", "1,2"}, kSafeAreaNeeds},
        {{"--safe-area", "1,2,3,4,5"}, kSafeAreaNeeds},
        {{"--safe-area", "-4"}, kSafeAreaNeeds},
        {{"--safe-area", "4,,4,4"}, kSafeAreaNeeds},
        {{"--safe-area", "5000"}, kSafeAreaNeeds},
    };
    for (const auto& [arguments, message] : cases) EXPECT_EQ(parseOptions(arguments).error, message) << arguments[0];
}

// A headless run stops only after a finite time, so anything strtod would stretch to infinity,
// or read in another base, is refused.
TEST(OptionsTest, TimesAreFiniteDecimalNumbersOnly) {
    const std::vector<std::pair<std::string, double>> accepted = {
        {"0", 0}, {"600", 600}, {"2.5", 2.5}, {"1e3", 1000}, {".5", 0.5}, {"3600.", 3600}};
    for (const auto& [text, seconds] : accepted) {
        const auto r = parseOptions({"--seconds", text, "--at", text});
        EXPECT_EQ(r.error, "") << text;
        EXPECT_DOUBLE_EQ(r.options.seconds, seconds) << text;
        EXPECT_DOUBLE_EQ(r.options.screenshotAt, seconds) << text;
    }
    for (const std::string text :
         {"inf", "infinity", "INF", "nan", "1e400", "0x10", "-1", "5s", " 5", "+5", "", "1e", "1,5"}) {
        EXPECT_EQ(parseOptions({"--seconds", text}).error,
                  "--seconds needs a number of seconds in decimal, for example --seconds 600")
            << text;
        EXPECT_EQ(parseOptions({"--at", text}).error, "--at needs a number of seconds in decimal, for example --at 2.5")
            << text;
    }
}

} // namespace
} // namespace ob::app
