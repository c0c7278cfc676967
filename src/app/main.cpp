// Entry point: reads the command line and runs the game with a window or headless.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void printHelp() {
    std::puts("Usage: orbital-bloom [options]\n"
              "  --help            show this help and exit\n"
              "  --version         show the version and exit\n"
              "  --headless        run without a window or sound\n"
              "  --seconds N       stop after N seconds of simulated time");
}

} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    double seconds = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            printHelp();
            return 0;
        }
        if (arg == "--version") {
            std::printf("orbital-bloom %s\n", OB_VERSION);
            return 0;
        }
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "orbital-bloom: unknown option '%s' (try --help)\n", argv[i]);
            return 2;
        }
    }
    (void)headless;
    ob::Engine engine;
    ob::SceneManager::registerScene("Empty", [](ob::Scene&) {});
    engine.loadSceneNow("Empty");
    const float frame = 1.f / 60.f;
    for (double t = 0; seconds < 0 || t < seconds; t += frame) engine.tick(frame);
    return 0;
}
