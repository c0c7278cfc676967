// Takes one picture: from a fresh data folder with the case's saved keys, a headless run finds
// the picture's moment, and a windowed run of the same game saves its screenshot there. Both run
// in a child process, since art made once is handed to the first window's GL context for good.
#pragma once

#include "pictures/PictureCases.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ob::test {

struct PictureRun {
    // Empty unless the picture's process ended without a report (how it ended, then).
    std::string failure;
    bool headlessStarted = false;
    bool windowedStarted = false;
    int headlessExit = -1;
    int windowedExit = -1;
    std::optional<double> momentAt; // headless
    std::optional<double> pictureAt; // headless
    std::optional<double> windowedMomentAt; // the same moment, as the windowed run met it
    TintReading tint;
    std::filesystem::path screenshot; // full size
    std::string commandLine; // the game's options that play this run, for a developer
};

// `output` holds the data folders and the full-size screenshot.
PictureRun runPicture(const PictureCase& look, const std::filesystem::path& output);

} // namespace ob::test
