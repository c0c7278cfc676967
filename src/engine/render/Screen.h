// The size of the drawing surface in pixels (the window's drawable size; 1280x720 headless), the
// part of it out of reach of notches and rounded corners, and what the player's device is asked to
// do for the game: the frame rate to keep and whether to stay lit.
#pragma once

namespace ob {

// Distances of the safe area's edges from the screen's edges.
struct ScreenInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    using Insets = ScreenInsets;

    static int width() { return width_; }
    static int height() { return height_; }
    // Drawable pixels per window point (2 on a HiDPI display).
    static float pixelDensity() { return density_; }
    static void setSize(int width, int height, float pixelDensity = 1) {
        width_ = width;
        height_ = height;
        density_ = pixelDensity;
    }

    // The screen's insets in pixels: interface elements pinned to an edge keep inside them.
    static Insets safeAreaInsets() {
        const float d = density_;
        return {insets_.left * d, insets_.bottom * d, insets_.right * d, insets_.top * d};
    }
    // In window points (CSS pixels on a page), set by the platform layer; none by default.
    static void setSafeAreaInsets(const Insets& points) { insets_ = points; }

    // The frame rate the player chose, in frames per second; 0 keeps the build's usual pace (the
    // display's own on the desktop, 60 in a browser). The main loop holds it.
    static int frameRateCap() { return frameRateCap_; }
    static void setFrameRateCap(int framesPerSecond) {
        frameRateCap_ = framesPerSecond > 0 ? framesPerSecond : 0;
    }

    // Whether the screen is to stay lit without being touched, as while a game is played; the
    // platform layer asks the device for it.
    static bool keepAwake() { return keepAwake_; }
    static void setKeepAwake(bool awake) { keepAwake_ = awake; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float density_ = 1;
    static inline Insets insets_{};
    static inline int frameRateCap_ = 0;
    static inline bool keepAwake_ = false;
};

} // namespace ob
