// Holds the main loop to a frame rate, whatever the display's: frames fall due one period apart,
// and one that starts up to a quarter of a period early counts as on time, so that a display
// refreshing at the cap or faster keeps to the cap on average without losing frames to jitter. A
// loop that falls behind is not made to catch up with a burst.
#pragma once

namespace ob::app {

// The pace the loop keeps for the player's frame-rate setting.
struct FrameRate {
    int cap = 0; // frames per second the pacer holds; 0 leaves the pace to the display
    float aim = 1.f / 60.f; // seconds per frame the automatic render scale holds
};

// The setting is frames per second, 0 for the build's usual pace: the display's own rate in a
// window with vertical sync (144 at most without it), 60 in a browser whatever the display. The
// render scale aims at the pace kept, but at no more than 60 frames a second: beyond that, a
// sharper picture is worth more than more frames. `displayRate` is 0 when unknown.
FrameRate frameRateFor(int setting, bool browser, bool vsync, int displayRate);

class FramePacer {
public:
    // Frames per second at most; 0 (the default) holds nothing.
    void setCap(int framesPerSecond);
    int cap() const { return cap_; }

    // Whether a frame may start at `now` (seconds of a steady clock); when it may, it counts.
    bool beginFrame(double now);
    // Seconds from `now` until the next frame is due: 0 when it is, or without a cap.
    double secondsUntilDue(double now) const;

private:
    int cap_ = 0;
    double period_ = 0;
    double due_ = 0;
    bool started_ = false;
};

} // namespace ob::app
