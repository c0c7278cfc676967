/*
 * Runs an engine by hand, one tick per requested frame, and collects log lines through a sink
 * installed for the world's lifetime. The sink and the random seed are global, so nested worlds
 * must be destroyed in reverse order of creation.
 */
#include "support/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

#include <cmath>

namespace ob::test {

TestWorld::TestWorld(std::uint64_t seed) {
    previousSink_ = Log::setSink([this](LogLevel level, std::string_view text) {
        log_.push_back({level, std::string(text)});
    });
    Random::seed(seed);
}

TestWorld::~TestWorld() {
    // The sink captures this, so it must be replaced before log_ is destroyed.
    Log::setSink(std::move(previousSink_));
}

Scene& TestWorld::load(std::function<void(Scene&)> build, const std::string& name) {
    SceneManager::registerScene(name, std::move(build));
    engine_.loadSceneNow(name);
    return scene();
}

void TestWorld::frame(float seconds) {
    engine_.tick(seconds);
}

void TestWorld::frames(int count, int fps) {
    for (int i = 0; i < count; ++i)
        engine_.tick(1.f / static_cast<float>(fps));
}

void TestWorld::advance(float seconds, int fps) {
    // Rounding absorbs float error: 0.7f * 60 is just under 42, and truncation would run 41
    // frames.
    frames(static_cast<int>(std::lround(static_cast<double>(seconds) * fps)), fps);
}

int TestWorld::countLog(LogLevel level, const std::string& text) const {
    int n = 0;
    for (const auto& line : log_)
        if (line.level == level && line.text == text) ++n;
    return n;
}

int TestWorld::countLevel(LogLevel level) const {
    int n = 0;
    for (const auto& line : log_)
        if (line.level == level) ++n;
    return n;
}

} // namespace ob::test
