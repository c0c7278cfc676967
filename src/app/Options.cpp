#include "app/Options.h"

#include "platform/language/SystemLanguage.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ob::app {

namespace {
// Plain decimal only: strtod would also take "inf", "nan", hexadecimal and values beyond double,
// and a run told to stop after infinity never stops.
// (Checked by hand and read by strtod: the browser build's C++ library has no from_chars for
// floating point.)
bool isPlainDecimal(const std::string& text) {
    std::size_t i = 0, digits = 0;
    const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    if (i < text.size() && text[i] == '-') ++i;
    for (; digit(); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; digit(); ++i) ++digits;
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digit()) return false;
        while (digit()) ++i;
    }
    return i == text.size();
}

bool parseSeconds(const std::string& text, double& out) {
    if (!isPlainDecimal(text)) return false;
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

// "44" for every side, or "top,right,bottom,left" as in CSS: points from 0 to 1000, each a plain
// non-negative decimal like the times.
bool parseInsets(const std::string& text, std::array<float, 4>& out) {
    std::array<float, 4> sides{};
    std::size_t count = 0, start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        double value = 0;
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

bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    auto [end1, error1] = std::from_chars(begin, begin + x, width);
    auto [end2, error2] = std::from_chars(begin + x + 1, begin + text.size(), height);
    return error1 == std::errc() && error2 == std::errc() && end1 == begin + x && end2 == begin + text.size() &&
           width >= 160 && height >= 120 && width <= 16384 && height <= 16384;
}
} // namespace

std::string helpText() {
    return "Usage: orbital-bloom [options]\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "  --fullscreen         start in fullscreen (Alt+Enter or F11 toggles)\n"
           "  --windowed           start in a window\n"
           "  --size WxH           window size in points, for example 1280x720\n"
           "  --headless           run without a window or sound\n"
           "  --seconds N          stop after N seconds of simulated time\n"
           "  --screenshot FILE    save a PNG of the screen at the time given by --at, then exit\n"
           "  --at SECONDS         simulated time of the screenshot (default 0)\n"
           "  --data-dir DIR       keep the saved progress in DIR instead of the user data folder\n"
           "  --seed N             seed the random source (the same seed plays the same game)\n"
           "  --autoplay           let the computer play (soak runs and demos); prints a summary\n"
           "  --difficulty LEVEL   the difficulty the autoplayer chooses: easy, hard or legendary\n"
           "                       (by default one drawn from the seed)\n"
           "  --scene NAME         start in this scene instead of the first one\n"
           "  --language CODE      use this language (en, es, fr, de, ru, pt, it, nl) instead of the device's\n"
           "  --mute               no sound\n"
           "  --safe-area INSETS   keep the interface inside these insets, in points: N for every\n"
           "                       side, or TOP,RIGHT,BOTTOM,LEFT (a notched phone's, to try it)\n"
           "  --deliver-reminder N show saved reminder N on the desktop and exit (its timer runs this)\n";
}

ParseResult parseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--windowed") {
            o.fullscreen = false;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--difficulty") {
            if (!value(text)) text.clear();
            if (text == "easy")
                o.difficulty = 0;
            else if (text == "hard")
                o.difficulty = 1;
            else if (text == "legendary")
                o.difficulty = 2;
            else
                return fail("--difficulty needs easy, hard or legendary");
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--size") {
            if (!value(text) || !parseSize(text, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT, for example --size 1280x720");
        } else if (arg == "--safe-area") {
            if (!value(text) || !parseInsets(text, o.safeArea))
                return fail("--safe-area needs N or TOP,RIGHT,BOTTOM,LEFT in points, for example --safe-area "
                            "0,44,21,44");
        } else if (arg == "--seconds") {
            if (!value(text) || !parseSeconds(text, o.seconds))
                return fail("--seconds needs a number of seconds in decimal, for example --seconds 600");
        } else if (arg == "--at") {
            if (!value(text) || !parseSeconds(text, o.screenshotAt))
                return fail("--at needs a number of seconds in decimal, for example --at 2.5");
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (arg == "--data-dir") {
            if (!value(o.dataDirectory) || o.dataDirectory.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (arg == "--language") {
            if (!value(o.language) || o.language.empty()) return fail("--language needs a code such as fr");
            if (SystemLanguage::fromLocale(o.language) == Language::Other)
                return fail("--language does not know '" + o.language + "': use en, es, fr, de, ru, pt, it or nl");
        } else if (arg == "--deliver-reminder" || arg == "--opened-by-reminder") {
            int id = 0;
            if (!value(text)) return fail(arg + " needs a reminder number");
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            if (error != std::errc() || end != text.data() + text.size() || id <= 0)
                return fail(arg + " needs a reminder number");
            (arg == "--deliver-reminder" ? o.deliverReminder : o.openedByReminder) = id;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text)) return fail("--seed needs a number");
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size()) return fail("--seed needs a number");
            o.seed = seed;
        } else {
            return fail("unknown option '" + arg + "' (try --help)");
        }
    }
    return result;
}

} // namespace ob::app
