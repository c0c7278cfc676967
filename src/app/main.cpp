// Entry point: reads the command line and runs the game with a window or headless.
#include "app/Application.h"
#include "app/Options.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Help and version go to standard output; a write that fails (a full disk, a closed pipe) is an
// error like any other, not a silent success.
int print(const std::string& text, const char* what) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "orbital-bloom: could not write the %s: %s\n", what,
                 std::strerror(errno ? errno : EIO));
    return 1;
}

ob::LogLevel quietestLevel(ob::app::Verbosity verbosity) {
    switch (verbosity) {
    case ob::app::Verbosity::Verbose:
        return ob::LogLevel::Debug;
    case ob::app::Verbosity::Quiet:
        return ob::LogLevel::Warning;
    case ob::app::Verbosity::Normal:
        break;
    }
    return ob::LogLevel::Info;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = ob::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "orbital-bloom: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) return print(ob::app::helpText(), "help");
    if (parsed.options.version) return print(std::string("orbital-bloom ") + OB_VERSION + "\n", "version");
    ob::Log::setMinimumLevel(quietestLevel(parsed.options.verbosity));
    return ob::app::Application(parsed.options).run();
}
