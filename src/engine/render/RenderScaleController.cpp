// The automatic render scale's judgement of each window of frames.
#include "engine/render/RenderScaleController.h"

#include <algorithm>
#include <cmath>

namespace ob {

namespace {

// The mean of a window without its longest frames.
template <std::size_t N> float typical(std::array<float, N> values, int ignoredLongest) {
    std::sort(values.begin(), values.end());
    const auto kept = static_cast<std::ptrdiff_t>(N) - ignoredLongest;
    float sum = 0;
    for (std::ptrdiff_t i = 0; i < kept; ++i)
        sum += values[static_cast<std::size_t>(i)];
    return sum / static_cast<float>(kept);
}

} // namespace

void RenderScaleController::reset() {
    step_ = 0;
    lowest_ = kSteps.size() - 1;
    probing_ = false;
    descending_ = false;
    failures_.fill(0);
    count_ = 0;
    settling_ = 0;
    steadyWindows_ = 0;
}

void RenderScaleController::settle() {
    count_ = 0;
    settling_ = kSettleFrames;
}

void RenderScaleController::recordFrame(float interval, float work, float aim) {
    if (!(aim > 0) || !(interval >= 0) || !std::isfinite(interval)) return;
    if (std::abs(aim - aim_) > aim_ * 0.01f) {
        // Another frame rate to hold: what ran long at the old one says nothing of the new one.
        aim_ = aim;
        lowest_ = kSteps.size() - 1;
        descending_ = false;
        failures_.fill(0);
        count_ = 0;
        steadyWindows_ = 0;
    }
    if (settling_ > 0) {
        --settling_;
        return;
    }
    const auto at = static_cast<std::size_t>(count_);
    intervals_[at] = interval;
    works_[at] = std::isfinite(work) ? work : interval;
    if (++count_ < kWindowFrames) return;
    count_ = 0;
    judge(typical(intervals_, kIgnoredLongest), typical(works_, kIgnoredLongest));
}

int RenderScaleController::raiseWait(std::size_t step) const {
    return kRaiseAfterWindows << failures_[step];
}

void RenderScaleController::judge(float interval, float work) {
    if (interval > aim_ * kLongFrames) {
        stepDown(interval);
        return;
    }
    probing_ = false;
    descending_ = false;
    const bool roomToGrow = interval <= aim_ * kHoldsAim && work <= aim_ * kHeadroom;
    if (!roomToGrow || step_ == 0) {
        steadyWindows_ = 0;
        return;
    }
    const std::size_t up = step_ - 1;
    if (failures_[up] >= kGiveUpAfter) return;
    if (++steadyWindows_ >= raiseWait(up)) {
        changeStep(up);
        probing_ = true;
    }
}

void RenderScaleController::stepDown(float interval) {
    steadyWindows_ = 0;
    const auto pixels = [](std::size_t step) { return kSteps[step] * kSteps[step]; };
    if (descending_ && pixels(step_) <= pixels(descentStart_) * 0.5f &&
        interval >= descentInterval_ * kNoGain) {
        // Half the pixels and hardly faster: something else holds the frames back, and the
        // pixels were given up for nothing.
        lowest_ = descentStart_;
        changeStep(descentStart_);
        return;
    }
    if (step_ >= lowest_) return;
    if (!descending_) {
        descending_ = true;
        descentStart_ = step_;
        descentInterval_ = interval;
    }
    failures_[step_] = std::min(failures_[step_] + 1, kGiveUpAfter);
    // A step up that did not hold goes back where it came from, which did.
    const std::size_t steps = !probing_ && interval > aim_ * kFarTooLongFrames ? 2 : 1;
    changeStep(std::min(step_ + steps, lowest_));
}

void RenderScaleController::changeStep(std::size_t step) {
    if (step == descentStart_) descending_ = false;
    step_ = step;
    probing_ = false;
    steadyWindows_ = 0;
    settle();
}

} // namespace ob
