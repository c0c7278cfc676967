// The command line: accepted forms and the messages for the rejected ones.
#include "app/Options.h"

#include <gtest/gtest.h>

namespace ob::app {
namespace {

// One command line sets many options at once, so a value that lands in the wrong field shows up
// here; the later lines parse one option at a time to check defaults and single values.
TEST(OptionsTest, AcceptedForms) {
    const auto r =
        parseOptions({"--size", "1920x1080", "--fullscreen", "--seconds", "5", "--screenshot", "a.png",
                      "--at", "2.5", "--seed", "42", "--data-dir", "saves", "--autoplay", "--headless"});
    // A failed parse stops the test here, since the field checks below would only repeat the same
    // failure in other words.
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
    // The fullscreen field has three states: true after --fullscreen, false after --windowed, and
    // empty when neither was given, so a caller can tell "not asked" from "asked for a window".
    EXPECT_EQ(parseOptions({"--windowed"}).options.fullscreen, false);
    EXPECT_FALSE(parseOptions({}).options.fullscreen.has_value());
    EXPECT_EQ(parseOptions({"--language", "pt_BR"}).options.language, "pt_BR");
    EXPECT_FALSE(parseOptions({}).options.difficulty.has_value());
    EXPECT_EQ(parseOptions({"--difficulty", "easy"}).options.difficulty, game::Difficulty::Easy);
    EXPECT_EQ(parseOptions({"--difficulty", "legendary"}).options.difficulty, game::Difficulty::Legendary);
    EXPECT_EQ(parseOptions({"--deliver-reminder", "7"}).options.deliverReminder, 7);
    EXPECT_EQ(parseOptions({"--opened-by-reminder", "12"}).options.openedByReminder, 12);
    // Reminder numbers are 64-bit, as the saved schedule numbers them.
    EXPECT_EQ(parseOptions({"--deliver-reminder", "9223372036854775807"}).options.deliverReminder,
              9223372036854775807);
    // A single number is spread to all four sides, while four numbers keep the order top, right,
    // bottom, left. The floats can be compared exactly because 21.5 has an exact binary form.
    EXPECT_EQ(parseOptions({"--safe-area", "44"}).options.safeArea, (std::array<float, 4>{44, 44, 44, 44}));
    EXPECT_EQ(parseOptions({"--safe-area", "0,44,21.5,30"}).options.safeArea,
              (std::array<float, 4>{0, 44, 21.5f, 30}));
}

TEST(OptionsTest, RejectedFormsSayWhatIsWrong) {
    const std::string kSafeAreaNeeds =
        "--safe-area needs N or TOP,RIGHT,BOTTOM,LEFT in points, for example --safe-area 0,44,21,44";
    // Each case pairs the arguments with the whole expected message. A missing value and a
    // malformed one get the same text, and 10x10 is refused although its form is right. In "-vx"
    // the v is accepted and only x is reported; "--bogus=1" is reported without its value. After
    // "--" a word is no longer an option, so "--headless" becomes an unexpected argument. The
    // check of --at against --seconds holds in either order and quotes the number as typed, 1e12
    // rather than its expansion.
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
        {{"--size="}, "--size needs WIDTHxHEIGHT, for example --size 1280x720"},
        {{"--seed=12x"}, "--seed needs a number"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"-x"}, "unknown option '-x' (try --help)"},
        {{"-vx"}, "unknown option '-x' (try --help)"},
        {{"--bogus=1"}, "unknown option '--bogus' (try --help)"},
        {{"--s", "1"},
         "ambiguous option '--s': --size, --safe-area, --seconds, --screenshot, --seed, --scene (try "
         "--help)"},
        {{"game.ini"}, "unexpected argument 'game.ini' (try --help)"},
        {{"--", "--headless"}, "unexpected argument '--headless' (try --help)"},
        {{"--screenshot", "a.png", "--at", "5", "--seconds", "2"},
         "--at 5 is past the end of the run (--seconds 2): the screenshot would never be taken"},
        {{"--seconds=1", "--at=1e12"},
         "--at 1e12 is past the end of the run (--seconds 1): the screenshot would never be taken"},
        {{"--safe-area", "1,2"}, kSafeAreaNeeds},
        {{"--safe-area", "1,2,3,4,5"}, kSafeAreaNeeds},
        {{"--safe-area", "-4"}, kSafeAreaNeeds},
        {{"--safe-area", "4,,4,4"}, kSafeAreaNeeds},
        {{"--safe-area", "5000"}, kSafeAreaNeeds},
    };
    // The first argument labels a failure, so a case added to the table needs at least one
    // argument: indexing an empty list is undefined.
    for (const auto& [arguments, message] : cases)
        EXPECT_EQ(parseOptions(arguments).error, message) << arguments[0];
}

// GNU forms: a value after "=" or as the next word, letters for the common options, several
// letters in one word, and an unambiguous beginning of a long option's name.
TEST(OptionsTest, GnuForms) {
    // Long options with their values joined by "=" and a lone letter, mixed in one command line,
    // must fill the same fields as the spaced forms do.
    const auto joined =
        parseOptions({"--size=1600x900", "--seed=7", "--data-dir=saves", "--language=fr", "-v"});
    ASSERT_EQ(joined.error, "");
    EXPECT_EQ(joined.options.width, 1600);
    EXPECT_EQ(joined.options.height, 900);
    EXPECT_EQ(joined.options.seed, 7u);
    EXPECT_EQ(joined.options.dataDirectory, "saves");
    EXPECT_EQ(joined.options.language, "fr");
    EXPECT_EQ(joined.options.verbosity, Verbosity::Verbose);
    EXPECT_TRUE(parseOptions({"-h"}).options.help);
    EXPECT_TRUE(parseOptions({"-V"}).options.version);
    EXPECT_EQ(parseOptions({"-q"}).options.verbosity, Verbosity::Quiet);
    EXPECT_EQ(parseOptions({}).options.verbosity, Verbosity::Normal);
    // The last of -v and -q counts.
    EXPECT_EQ(parseOptions({"-vq"}).options.verbosity, Verbosity::Quiet);
    EXPECT_EQ(parseOptions({"--quiet", "--verbose"}).options.verbosity, Verbosity::Verbose);
    // Each beginning must fit exactly one option. "--sec" leaves only --seconds, while the "--s"
    // of the rejected cases fits six names and is refused.
    const auto prefix = parseOptions({"--head", "--auto", "--sec", "3"});
    ASSERT_EQ(prefix.error, "");
    EXPECT_TRUE(prefix.options.headless);
    EXPECT_TRUE(prefix.options.autoplay);
    EXPECT_DOUBLE_EQ(prefix.options.seconds, 3);
    // A screenshot at the last moment of the run is taken; a value may start with dashes.
    EXPECT_EQ(parseOptions({"--screenshot", "a.png", "--at", "2", "--seconds", "2"}).error, "");
    // An option that needs a value takes the next word whatever it looks like, so "--at" is the
    // file name here and is not parsed as an option that lacks its own value.
    EXPECT_EQ(parseOptions({"--screenshot", "--at"}).options.screenshot, "--at");
    // Parsing again starts afresh.
    EXPECT_FALSE(parseOptions({"--windowed"}).options.headless);
}

// A headless run stops only after a finite time, so anything strtod would stretch to infinity,
// or read in another base, is refused.
TEST(OptionsTest, TimesAreFiniteDecimalNumbersOnly) {
    // The forms without a digit before or after the point are accepted too: ".5" is 0.5 and
    // "3600." is 3600.
    const std::vector<std::pair<std::string, double>> accepted = {
        {"0", 0}, {"600", 600}, {"2.5", 2.5}, {"1e3", 1000}, {".5", 0.5}, {"3600.", 3600}};
    for (const auto& [text, seconds] : accepted) {
        // The same text goes to both options, so the screenshot time equals the length of the run.
        // That is still allowed; a larger --at would fail as past the end and hide what is tested
        // here.
        const auto r = parseOptions({"--seconds", text, "--at", text});
        EXPECT_EQ(r.error, "") << text;
        EXPECT_DOUBLE_EQ(r.options.seconds, seconds) << text;
        EXPECT_DOUBLE_EQ(r.options.screenshotAt, seconds) << text;
    }
    // strtod alone would let several of these through: it skips the space in " 5", takes the sign
    // in "+5", and stops after the leading number in "5s" and "1e". The whole word has to be a
    // plain decimal number, and 1e400 is refused because it exceeds the range of a double.
    for (const std::string text :
         {"inf", "infinity", "INF", "nan", "1e400", "0x10", "-1", "5s", " 5", "+5", "", "1e", "1,5"}) {
        EXPECT_EQ(parseOptions({"--seconds", text}).error,
                  "--seconds needs a number of seconds in decimal, for example --seconds 600")
            << text;
        // Here --at stands alone, so the message must be about the number itself and not about the
        // end of the run.
        EXPECT_EQ(parseOptions({"--at", text}).error,
                  "--at needs a number of seconds in decimal, for example --at 2.5")
            << text;
    }
}

} // namespace
} // namespace ob::app
