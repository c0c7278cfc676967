// Frame time, physics step time, game time and the one global time scale.
// The engine writes these once per frame (and per physics step); everything else only reads,
// except the time scale, which any component may set (the last write wins).
#pragma once

namespace ob {

class Time {
public:
    // Scaled seconds of the current frame; inside a physics step hook, the step time.
    static float deltaTime() { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Real seconds of the current frame, not affected by the time scale.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Scaled seconds of one physics step.
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    // Scaled game time at the start of this frame (of this step, inside a physics step).
    static float time() { return static_cast<float>(inPhysicsStep_ ? fixedTime_ : time_); }
    // Real seconds since the engine started.
    static float realtimeSinceStartup() { return static_cast<float>(realTime_); }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static long frameCount() { return frameCount_; }
    // The same clocks in double precision, for timers that must not drift over long sessions.
    static double preciseTime() { return inPhysicsStep_ ? fixedTime_ : time_; }
    static double preciseRealtime() { return realTime_; }

    // Highest real frame time the engine accepts; a longer stall counts as this long.
    static constexpr float kMaximumFrameTime = 1.f / 3.f;
    // Physics steps one frame may run; scaled time beyond them is dropped.
    static constexpr int kMaximumStepsPerFrame = 10;

private:
    friend class Engine;
    friend class TimeControl;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline double realTime_ = 0;
    static inline float timeScale_ = 1;
    static inline long frameCount_ = 0;
    static inline bool inPhysicsStep_ = false;
};

} // namespace ob
