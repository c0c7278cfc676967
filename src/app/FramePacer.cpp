// When frames fall due under a frame-rate cap.
#include "app/FramePacer.h"

#include <algorithm>

namespace ob::app {

namespace {
constexpr int kBrowserRate = 60;
// Without vertical sync a window would draw as fast as it can and heat the machine for nothing.
constexpr int kUnsynchronisedCap = 144;
constexpr int kHighestAimedRate = 60;
// A frame this share of a period early is on time.
constexpr double kEarly = 0.25;
} // namespace

FrameRate frameRateFor(int setting, bool browser, bool vsync, int displayRate) {
    FrameRate rate;
    const int usual = browser ? kBrowserRate : (vsync ? 0 : kUnsynchronisedCap);
    const int wanted = setting > 0 ? setting : usual;
    // A synchronised display already holds a cap at or above its own rate.
    const bool displayHolds = !browser && vsync && displayRate > 0 && wanted >= displayRate;
    rate.cap = displayHolds ? 0 : wanted;
    int paced = rate.cap > 0 ? rate.cap : displayRate;
    if (vsync && displayRate > 0) paced = std::min(paced > 0 ? paced : displayRate, displayRate);
    rate.aim =
        1.f / static_cast<float>(std::clamp(paced > 0 ? paced : kHighestAimedRate, 1, kHighestAimedRate));
    return rate;
}

void FramePacer::setCap(int framesPerSecond) {
    const int cap = std::max(0, framesPerSecond);
    if (cap == cap_) return;
    cap_ = cap;
    period_ = cap > 0 ? 1.0 / cap : 0;
    started_ = false;
}

bool FramePacer::beginFrame(double now) {
    if (cap_ == 0) return true;
    if (started_ && now < due_ - period_ * kEarly) return false;
    // On time, the next one is a period after this one was due; late by more than a period, a
    // period after now.
    due_ = !started_ || now - due_ > period_ ? now + period_ : due_ + period_;
    started_ = true;
    return true;
}

double FramePacer::secondsUntilDue(double now) const {
    if (cap_ == 0 || !started_) return 0;
    return std::max(0.0, due_ - now);
}

} // namespace ob::app
