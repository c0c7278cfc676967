// Entry point: reads the command line and runs the game with a window or headless.
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const auto parsed = ob::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "orbital-bloom: %s\n", parsed.error.c_str());
        return 2;
    }
    const ob::app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(ob::app::helpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("orbital-bloom %s\n", OB_VERSION);
        return 0;
    }
    const double seconds = options.seconds;
    ob::Engine engine;
    ob::SceneManager::registerScene("Empty", [](ob::Scene&) {});
    engine.loadSceneNow("Empty");
    const float frame = 1.f / 60.f;
    for (double t = 0; seconds < 0 || t < seconds; t += frame) engine.tick(frame);
    return 0;
}
