// The running game: preferences, window and renderer (or none, headless), the engine with its
// systems, the scenes, and the loop that pumps events and ticks the engine once per frame.
#pragma once

#include "app/Options.h"

namespace ob::app {

class Application {
public:
    explicit Application(Options options) : options_(std::move(options)) {}
    // Runs until the window closes or the simulated time is up; returns the process exit code.
    int run();

private:
    Options options_;
};

} // namespace ob::app
