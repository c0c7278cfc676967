/*
 * Turns the command line into an Options value or one error message, and writes the help text. A
 * single table describes the options: parseOptions() builds getopt_long's long and short lists
 * from it, helpText() prints it, and candidates() searches it for ambiguous prefixes. Each code
 * getopt_long returns goes through apply(), which tries the flags without a value first and then
 * hands the text to a small parser. An empty string means success throughout, and the first
 * message ends the parse. Checks that involve two options wait until all of them have been read.
 */
#include "app/Options.h"

#include "platform/language/SystemLanguage.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <getopt.h>
#include <string_view>

namespace ob::app {

namespace {
// Plain decimal only: strtod would also take "inf", "nan", hexadecimal and values beyond double,
// and a run told to stop after infinity never stops.
// (Checked by hand and read by strtod: the browser build's C++ library has no from_chars for
// floating point.)
bool isPlainDecimal(const std::string& text) {
    // Digits on both sides of the point count together, so "5." and ".5" pass while "", "-" and
    // "." fail. A leading minus is let through here; parseSeconds() turns negative values down.
    std::size_t i = 0, digits = 0;
    const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    if (i < text.size() && text[i] == '-') ++i;
    for (; digit(); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; digit(); ++i)
            ++digits;
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent needs a digit of its own: for "1e" strtod would read 1 and silently leave
        // the "e".
        if (!digit()) return false;
        while (digit())
            ++i;
    }
    // Whatever is left over fails the text, so "5s" is not taken as 5.
    return i == text.size();
}

// Leaves `out` alone unless it returns true. parseInsets() uses it for each side as well, so
// insets follow the same rules on form and sign.
bool parseSeconds(const std::string& text, double& out) {
    if (!isPlainDecimal(text)) return false;
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod reports a value outside double's range through errno, which is why errno is cleared
    // just before the call: "1e999" has a plain form and is only caught here.
    if (errno == ERANGE || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

// Takes one number or four, each from 0 to 1000: "20" becomes 20 on every side, "0,44,21,44" is
// kept in its order, and two or three numbers fail. `out` is written only at the end, so a bad
// list leaves the earlier insets in place.
bool parseInsets(const std::string& text, std::array<float, 4>& out) {
    std::array<float, 4> sides{};
    std::size_t count = 0, start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        double value = 0;
        // The count is tested first, so a fifth number is refused before it could be stored past
        // the array. An empty part, as in "1,,2" or after a trailing comma, fails in
        // parseSeconds().
        if (count == sides.size() || !parseSeconds(part, value) || value > 1000) return false;
        sides[count++] = static_cast<float>(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (count == 1) sides.fill(sides[0]);
    if (count != 1 && count != sides.size()) return false;
    out = sides;
    return true;
}

// Reads straight into width and height, so they may have changed even when it returns false; the
// caller must not use them then. For "1280x720" the x is at index 4, and the first number must end
// exactly there and the second at the end of the text, which refuses "1280 x720" and "1280x720x2".
// Sizes run from 160x120 to 16384x16384.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    auto [end1, error1] = std::from_chars(begin, begin + x, width);
    auto [end2, error2] = std::from_chars(begin + x + 1, begin + text.size(), height);
    return error1 == std::errc() && error2 == std::errc() && end1 == begin + x &&
           end2 == begin + text.size() && width >= 160 && height >= 120 && width <= 16384 && height <= 16384;
}

// Codes of the options without a letter, above every character getopt_long could return.
enum Code : int {
    // helpText() and parseOptions() take any code below 256 for a letter, so the codes here must
    // stay at 256 or above.
    kFullscreen = 256,
    kWindowed,
    kSize,
    kSafeArea,
    kHeadless,
    kSeconds,
    kScreenshot,
    kAt,
    kDataDir,
    kSeed,
    kAutoplay,
    kDifficulty,
    kScene,
    kLanguage,
    kMute,
    kDeliverReminder,
    kOpenedByReminder,
};

// One row serves both the parser and the help. A null value also tells getopt_long that the option
// takes no argument.
struct OptionSpec {
    const char* name;
    int code; // its letter, for the options that have one
    const char* value; // the value's name in the help; null for an option without one
    const char* help; // null keeps it out of the help (used by the reminders' timers only)
};

// The help lists the rows in this order. A new row also needs a case in applyFlag() when it has no
// value, or in apply() when it has one; without it the option is recognised and then refused as
// unknown.
constexpr OptionSpec kOptions[] = {
    {"help", 'h', nullptr, "show this help and exit"},
    {"version", 'V', nullptr, "show the version and exit"},
    {"verbose", 'v', nullptr, "also print debug lines"},
    {"quiet", 'q', nullptr, "print only warnings and errors"},
    {"fullscreen", kFullscreen, nullptr, "start in fullscreen (Alt+Enter or F11 toggles)"},
    {"windowed", kWindowed, nullptr, "start in a window"},
    {"size", kSize, "WxH", "window size in points, for example 1280x720"},
    {"safe-area", kSafeArea, "INSETS",
     "keep the interface inside these insets, in points: N for every side, or TOP,RIGHT,BOTTOM,LEFT (a "
     "notched phone's, to try it)"},
    {"headless", kHeadless, nullptr, "run without a window or sound"},
    {"seconds", kSeconds, "N", "stop after N seconds of simulated time"},
    {"screenshot", kScreenshot, "FILE", "save a PNG of the screen at the time given by --at, then exit"},
    {"at", kAt, "SECONDS", "simulated time of the screenshot (default 0; not past --seconds)"},
    {"data-dir", kDataDir, "DIR", "keep the saved progress in DIR instead of the user data folder"},
    {"seed", kSeed, "N", "seed the random source (the same seed plays the same game)"},
    {"autoplay", kAutoplay, nullptr, "let the computer play (soak runs and demos); prints a summary"},
    {"difficulty", kDifficulty, "LEVEL",
     "the difficulty the autoplayer chooses: easy, hard or legendary (by default one drawn from the seed)"},
    {"scene", kScene, "NAME", "start in this scene instead of the first one"},
    {"language", kLanguage, "CODE",
     "use this language (en, es, fr, de, ru, pt, it, nl) instead of the device's"},
    {"mute", kMute, nullptr, "no sound"},
    {"deliver-reminder", kDeliverReminder, "N",
     "show saved reminder N on the desktop and exit (its timer runs this)"},
    {"opened-by-reminder", kOpenedByReminder, "N", nullptr},
};

// Words that wrap at the help's right margin, continued under the first line of the text.
void appendWrapped(std::string& out, std::string_view text, std::size_t indent) {
    // The caller has already filled the first line up to `indent`, so column starts there, and
    // column == indent means that no word stands on the line yet.
    constexpr std::size_t kWidth = 100;
    std::size_t column = indent;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // The 1 is the space before the word. At column 95 a word of four letters ends at 100 and
        // fits, while one of five would reach 101 and moves to the next line. A word too long for
        // any line is kept whole, since the first word of a line never wraps.
        if (column > indent && column + 1 + word.size() > kWidth) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    out += '\n';
}

// The long options that start with `prefix`, when there are several (getopt_long takes a prefix
// that names one option only).
std::string candidates(std::string_view prefix) {
    std::string names;
    int count = 0;
    for (const OptionSpec& spec : kOptions)
        if (spec.help && std::string_view(spec.name).starts_with(prefix)) {
            names += (count++ ? ", --" : "--") + std::string(spec.name);
        }
    // "se" gives "--seconds, --seed". With one match or none the result is empty, and refused()
    // then calls the option unknown.
    return count > 1 ? names : std::string();
}
} // namespace

std::string helpText() {
    constexpr std::size_t kColumn = 26;
    std::string text =
        "Usage: orbital-bloom [OPTION]...\n"
        "Fly a ship over a slowly turning planet and shoot down the enemy waves: every enemy destroyed\n"
        "makes a tree or a plant grow back, until the whole planet is green again.\n\n"
        "Options (a value follows its option, as in --size 1280x720 or --size=1280x720):\n";
    for (const OptionSpec& spec : kOptions) {
        if (!spec.help) continue;
        // Both beginnings are eight characters long, so the option names line up with or without a
        // letter.
        std::string flags =
            spec.code < 256 ? std::string("  -") + static_cast<char>(spec.code) + ", --" : "      --";
        flags += spec.name;
        if (spec.value) flags += std::string(" ") + spec.value;
        text += flags;
        // Flags of up to 24 characters share the line with their text, with at least two spaces
        // between. "--deliver-reminder N" comes to 26 with its indent, so its text starts on the
        // next line, at the same column.
        text += flags.size() + 1 < kColumn ? std::string(kColumn - flags.size(), ' ')
                                           : "\n" + std::string(kColumn, ' ');
        appendWrapped(text, spec.help, kColumn);
    }
    text += "\n"
            "Controls (the on-screen buttons work with a mouse or by touch):\n"
            "  W/S, Up/Down            climb and sink (gamepad: left stick or D-pad)\n"
            "  Space (hold)            fire; the ship aims by itself (gamepad: A)\n"
            "  L (hold)                laser, once unlocked (gamepad: X)\n"
            "  Enter                   start a game or close a hint (gamepad: Start or B); in the menu,\n"
            "                          play or unlock the chosen planet (gamepad: A)\n"
            "  Esc                     settings and pause (gamepad: Back; in the menu: Start)\n"
            "  Left/Right, A/D         choose a planet in the menu (gamepad: shoulders or D-pad)\n"
            "  1, 2, 3                 easy, hard or legendary on the first screen (gamepad: A, X, Y)\n"
            "  Alt+Enter, F11          full screen\n"
            "\n"
            "Environment:\n"
            "  OB_ASSET_DIR            the folder of the game's sounds and music, instead of the one found\n"
            "                          beside the program (its build folder, ../share/orbital-bloom, or\n"
            "                          where it was installed)\n"
            "  OB_FONT                 a TrueType font for the interface instead of DejaVu Sans\n"
            "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
            "                          the language of the texts, read in this order (LANGUAGE may list\n"
            "                          several, as in fr:de); the first of the game's eight languages wins\n"
            "  XDG_DATA_HOME           the user data folder's parent (by default ~/.local/share)\n"
            "\n"
            "Files:\n"
            "  $XDG_DATA_HOME/orbital-bloom/preferences.db\n"
            "                          the saved progress and settings (or DIR/preferences.db with\n"
            "                          --data-dir DIR); delete it to start over\n"
            "\n"
            "Exit status:\n"
            "  0                       the game was closed, or its time (--seconds) ran out\n"
            "  1                       it could not start (no display, no OpenGL 3.3) or save a screenshot\n"
            "  2                       a bad command line, or no scene of that name\n"
            "  3                       an autoplayed run logged an error\n";
    return text;
}

namespace {

// The times as they were written, to quote them back when they do not fit together.
struct TimeWords {
    // Empty means the option was not given; parseOptions() compares the two times only when both
    // are filled.
    std::string seconds;
    std::string at;
};

// Returns the message, or an empty string when the number is good. The whole text must be a number
// from 1 up that fits 64 bits: "0", "-3" and "7x" are refused and leave `out` as it was.
std::string readReminder(const std::string& name, const std::string& text, std::optional<std::int64_t>& out) {
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id <= 0)
        return name + " needs a reminder number";
    out = id;
    return {};
}

// Takes an option without a value into the options; false for any other.
bool applyFlag(int code, Options& o) {
    switch (code) {
    case 'h':
        o.help = true;
        break;
    case 'V':
        o.version = true;
        break;
    case 'v':
        o.verbosity = Verbosity::Verbose;
        break;
    case 'q':
        o.verbosity = Verbosity::Quiet;
        break;
    case kHeadless:
        o.headless = true;
        break;
    case kFullscreen:
        // --fullscreen and --windowed set the same field, so the later one on the command line
        // wins; --verbose and --quiet share theirs in the same way.
        o.fullscreen = true;
        break;
    case kWindowed:
        o.fullscreen = false;
        break;
    case kAutoplay:
        o.autoplay = true;
        break;
    case kMute:
        o.mute = true;
        break;
    default:
        return false;
    }
    return true;
}

// Takes one option (its code and value) into the options; the message when the value is wrong.
std::string apply(int code, const std::string& text, Options& o, TimeWords& times) {
    if (applyFlag(code, o)) return {};
    switch (code) {
    case kDifficulty:
        // The names must match exactly, in lower case and in full.
        for (const auto& [name, level] : {std::pair{"easy", game::Difficulty::Easy},
                                          {"hard", game::Difficulty::Hard},
                                          {"legendary", game::Difficulty::Legendary}})
            if (text == name) {
                o.difficulty = level;
                return {};
            }
        return "--difficulty needs easy, hard or legendary";
    case kSize:
        return parseSize(text, o.width, o.height) ? ""
                                                  : "--size needs WIDTHxHEIGHT, for example --size 1280x720";
    case kSafeArea:
        return parseInsets(text, o.safeArea) ? ""
                                             : "--safe-area needs N or TOP,RIGHT,BOTTOM,LEFT in points, for "
                                               "example --safe-area 0,44,21,44";
    case kSeconds:
        // The words are kept before they are parsed, so that the check at the end of
        // parseOptions() can quote them as typed.
        times.seconds = text;
        return parseSeconds(text, o.seconds)
                   ? ""
                   : "--seconds needs a number of seconds in decimal, for example --seconds 600";
    case kAt:
        times.at = text;
        return parseSeconds(text, o.screenshotAt)
                   ? ""
                   : "--at needs a number of seconds in decimal, for example --at 2.5";
    case kScreenshot:
        // The assignment comes first and its result is tested, so an empty value is stored too,
        // but the message stops the parse.
        return (o.screenshot = text).empty() ? "--screenshot needs a file name" : "";
    case kDataDir:
        return (o.dataDirectory = text).empty() ? "--data-dir needs a folder" : "";
    case kScene:
        return (o.scene = text).empty() ? "--scene needs a scene name" : "";
    case kLanguage:
        if ((o.language = text).empty()) return "--language needs a code such as fr";
        // The code stays in the options as it was typed; the conversion here only tests that it
        // names one of the game's languages.
        if (SystemLanguage::fromLocale(o.language) == Language::Other)
            return "--language does not know '" + o.language + "': use en, es, fr, de, ru, pt, it or nl";
        return {};
    case kDeliverReminder:
        return readReminder("--deliver-reminder", text, o.deliverReminder);
    case kOpenedByReminder:
        return readReminder("--opened-by-reminder", text, o.openedByReminder);
    case kSeed: {
        // Reading into an unsigned number makes from_chars refuse a minus sign, and a value beyond
        // 64 bits is an error instead of wrapping round. The options get the seed only once the
        // whole text has been read.
        std::uint64_t seed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return "--seed needs a number";
        o.seed = seed;
        return {};
    }
    default:
        return "unknown option (try --help)";
    }
}

// What getopt_long could not take ('?'): a long option is known by its word, before any "=value",
// a short one by its letter.
std::string refused(const std::string& word, int letter) {
    const bool isLong = word.starts_with("--");
    const std::string name =
        isLong ? word.substr(0, word.find('=')) : std::string("-") + static_cast<char>(letter);
    // For a long option, getopt_long leaves the option's code in optopt when a known one was given
    // a value it does not take, as in "--mute=1", and 0 when the name is unknown or fits several.
    if (isLong && letter != 0) return name + " takes no value";
    if (isLong)
        if (const std::string names = candidates(name.substr(2)); !names.empty())
            return "ambiguous option '" + name + "': " + names + " (try --help)";
    return "unknown option '" + name + "' (try --help)";
}

} // namespace

// On an error the options hold whatever was read before it, so look at the error first.
// getopt_long works through globals, so two calls must not run at the same time.
ParseResult parseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    std::vector<std::string> words{"orbital-bloom"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // getopt_long wants writable char pointers. These point into the strings of `words`, which
    // must not grow or change while argv is in use.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<option> longOptions;
    std::string shortOptions = ":"; // ':' for a missing value, so each option can say what it needs
    for (const OptionSpec& spec : kOptions) {
        longOptions.push_back({spec.name, spec.value ? required_argument : no_argument, nullptr, spec.code});
        // The options with a letter take no value, so the string becomes ":hVvq". A letter option
        // with a value would need a ':' after its letter here.
        if (spec.code < 256) shortOptions += static_cast<char>(spec.code);
    }
    // getopt_long finds the end of the list by this entry of zeros.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long keeps its place in globals: start it afresh, and quietly (the messages are ours).
    optind = 0;
    opterr = 0;
    TimeWords times;
    const int argc = static_cast<int>(words.size());
    for (int code;
         (code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr)) != -1;) {
        if (code == '?') {
            result.error = refused(argv[static_cast<std::size_t>(optind - 1)], optopt);
            return result;
        }
        // A missing value (':') is an empty one: each option's message then says what it needs.
        const bool missing = code == ':';
        // With a value missing, optopt holds the code of the option that lacks it: a final
        // "--size" reaches apply() as kSize with empty text and gets the message for a bad size.
        // optarg is null for options without a value, and a string must not be built from null.
        result.error = apply(missing ? optopt : code, missing || !optarg ? std::string() : optarg,
                             result.options, times);
        if (!result.error.empty()) return result;
    }
    // These checks come after the loop because --at and --seconds may stand in either order.
    // "--seconds 10 --at 12" is refused, while equal times pass.
    const Options& o = result.options;
    if (optind < argc)
        result.error = "unexpected argument '" + words[static_cast<std::size_t>(optind)] + "' (try --help)";
    // A moment the run never reaches would end it without the screenshot it was started for.
    else if (!times.at.empty() && !times.seconds.empty() && o.screenshotAt > o.seconds)
        result.error = "--at " + times.at + " is past the end of the run (--seconds " + times.seconds +
                       "): the screenshot would never be taken";
    return result;
}

} // namespace ob::app
