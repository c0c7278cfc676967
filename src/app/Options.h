// The command line of the game, parsed into plain values.
#pragma once

#include "game/saved/Difficulty.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ob::app {

// Which log lines reach the terminal: debug lines too, the usual info and up, or only problems.
enum class Verbosity { Verbose, Normal, Quiet };

struct Options {
    bool help = false;
    bool version = false;
    Verbosity verbosity = Verbosity::Normal;
    bool headless = false;
    std::optional<bool> fullscreen; // unset: the window's default
    int width = 1280;
    int height = 720;
    double seconds = -1; // stop after this much simulated time; < 0 runs until closed
    std::string screenshot;
    double screenshotAt = 0;
    std::string dataDirectory;
    std::optional<std::uint64_t> seed;
    bool autoplay = false;
    std::optional<game::Difficulty> difficulty; // the autoplayer's choice on the splash
    std::string scene; // start in this scene instead of the default
    std::string language; // "en", "fr", ... instead of the device language
    bool mute = false;
    // Safe-area insets in window points, in CSS's order: top, right, bottom, left. For trying out
    // a notched phone's layout on the desktop; a page takes them from the browser.
    std::array<float, 4> safeArea{};
    // Internal, used by the reminder timers: show reminder N and exit; or, started by a click on
    // reminder N, run the game with it as the opening intent.
    std::optional<std::int64_t> deliverReminder;
    std::optional<std::int64_t> openedByReminder;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is fine
};

// The arguments after the program's name, GNU style: long options take their value as
// "--size 1280x720" or "--size=1280x720", and an unambiguous prefix stands for the whole name.
ParseResult parseOptions(const std::vector<std::string>& arguments);
// What --help prints (and the manual page is made from).
std::string helpText();

} // namespace ob::app
