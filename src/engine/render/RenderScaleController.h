// Chooses the share of the screen's pixels the 3D scene is drawn with, from measured frame times,
// so that the game holds its frame rate on a screen with more pixels than its graphics can fill.
//
// Frames are judged in windows of kWindowFrames. A window whose frames ran long steps the scale
// down: two steps when they took nearly twice their time, one after a step up that did not hold.
// A window that holds the aim with the frame's own work well inside it counts towards a step back
// up, taken after kRaiseAfterWindows such windows in a row. Each time a scale ran long, a later step
// back up to it waits twice as long, and after kGiveUpAfter times it is not tried again until the
// aim changes or reset() is called: the scale settles instead of going up and down. When half the
// pixels gave frames hardly faster, the pixels are not what holds them back: it goes back to where
// it began stepping down and goes no lower. Deterministic: it sees only the figures it is given,
// and allocates nothing.
#pragma once

#include <array>
#include <cstddef>

namespace ob {

class RenderScaleController {
public:
    // The scales it steps through, every pixel first; each step has about 0.7 times the pixels of
    // the one before, the last about an eighth of them (a phone's CSS pixels at a pixel ratio of 3).
    static constexpr std::array<float, 7> kSteps{1.f, 0.85f, 0.7f, 0.6f, 0.5f, 0.42f, 0.35f};
    static constexpr int kWindowFrames = 20;
    // The longest frames of a window that are left out of its judgement (a load, a hitch).
    static constexpr int kIgnoredLongest = 2;
    // Frames left unjudged after a change of scale: those already under way were drawn at the old one.
    static constexpr int kSettleFrames = 3;
    // Frames run long when they take this many times the aim on average.
    static constexpr float kLongFrames = 1.12f;
    // And so long that one step would not be enough: two steps at once.
    static constexpr float kFarTooLongFrames = 1.8f;
    // Frames with half the pixels that still take this share of the time gained nothing.
    static constexpr float kNoGain = 0.9f;
    // A window holds the aim within this factor...
    static constexpr float kHoldsAim = 1.05f;
    // ...and leaves room for about 1.4 times the pixels when the frame's own work is within this share.
    static constexpr float kHeadroom = 0.6f;
    static constexpr int kRaiseAfterWindows = 6;
    static constexpr int kGiveUpAfter = 3;

    float scale() const { return kSteps[step_]; }
    std::size_t step() const { return step_; }
    // No lower step is worth taking: the smallest, or the one where fewer pixels stopped helping.
    bool atLowest() const { return step_ >= lowest_; }

    // One frame: `interval` is the time since the previous frame began, `work` what the frame's
    // own work took (before any wait for the display or the frame-rate cap), `aim` the frame time
    // to hold (one over the frame rate aimed at); seconds. A change of aim starts the judgement
    // over at the current scale.
    void recordFrame(float interval, float work, float aim);
    // Back to every pixel, forgetting which scales ran long.
    void reset();
    // Leaves the frames under way out of the judgement, for a moment known to be slow (a scene
    // switch) that says nothing of the frames to come.
    void settle();

private:
    void judge(float interval, float work);
    void stepDown(float interval);
    void changeStep(std::size_t step);
    // Windows of steady headroom before a step up to `step` is taken.
    int raiseWait(std::size_t step) const;

    std::size_t step_ = 0;
    float aim_ = 0;
    std::array<float, kWindowFrames> intervals_{};
    std::array<float, kWindowFrames> works_{};
    int count_ = 0;
    int settling_ = 0;
    int steadyWindows_ = 0;
    // Just stepped up: the first window at the new scale tells whether it holds.
    bool probing_ = false;
    // Stepping down, from this step, where frames took this long.
    bool descending_ = false;
    std::size_t descentStart_ = 0;
    float descentInterval_ = 0;
    // The lowest step worth going to.
    std::size_t lowest_ = kSteps.size() - 1;
    // How many times each scale ran long and was stepped down from.
    std::array<int, kSteps.size()> failures_{};
};

} // namespace ob
