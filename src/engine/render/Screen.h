// The size of the drawing surface in pixels (the window's drawable size; 1280x720 headless).
#pragma once

namespace ob {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Drawable pixels per window point (2 on a HiDPI display).
    static float pixelDensity() { return density_; }
    static void setSize(int width, int height, float pixelDensity = 1) {
        width_ = width;
        height_ = height;
        density_ = pixelDensity;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float density_ = 1;
};

} // namespace ob
