// Entry point: reads the command line and runs the game with a window or headless.
#include "app/Application.h"
#include "app/Options.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const auto parsed = ob::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "orbital-bloom: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(ob::app::helpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("orbital-bloom %s\n", OB_VERSION);
        return 0;
    }
    return ob::app::Application(parsed.options).run();
}
