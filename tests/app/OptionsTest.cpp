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
}

TEST(OptionsTest, RejectedFormsSayWhatIsWrong) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--size", "big"}, "--size needs WIDTHxHEIGHT, for example --size 1280x720"},
        {{"--size", "10x10"}, "--size needs WIDTHxHEIGHT, for example --size 1280x720"},
        {{"--size"}, "--size needs WIDTHxHEIGHT, for example --size 1280x720"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds"},
        {{"--seconds", "5s"}, "--seconds needs a number of seconds"},
        {{"--seed", "x"}, "--seed needs a number"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
    };
    for (const auto& [arguments, message] : cases) EXPECT_EQ(parseOptions(arguments).error, message) << arguments[0];
}

} // namespace
} // namespace ob::app
