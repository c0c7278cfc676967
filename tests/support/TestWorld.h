// The test world: the real engine run headless with exact fixed frames, a seeded random source
// and a captured log. Every later test builds its scene through it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ob::test {

struct LogLine {
    LogLevel level;
    std::string text;
};

class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine& engine() { return engine_; }
    Scene& scene() { return *engine_.activeScene(); }

    // Registers `build` under `name` and makes it the active scene now (its creation hooks run;
    // its start hooks run at the beginning of the first frame).
    Scene& load(std::function<void(Scene&)> build, const std::string& name = "Test");

    // One frame of exactly `seconds` of real time.
    void frame(float seconds);
    // `count` frames at `fps` frames per second.
    void frames(int count, int fps = 60);
    // round(seconds * fps) frames at `fps` frames per second.
    void advance(float seconds, int fps = 60);

    const std::vector<LogLine>& log() const { return log_; }
    // Lines at `level` whose text is exactly `text`.
    int countLog(LogLevel level, const std::string& text) const;
    int countLevel(LogLevel level) const;
    void clearLog() { log_.clear(); }

private:
    Log::Sink previousSink_;
    std::vector<LogLine> log_;
    Engine engine_;
};

} // namespace ob::test
