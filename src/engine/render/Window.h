// The game's window with its GL context (SDL2): resizable, HiDPI aware, windowed or full screen.
// It does not own the event loop: the app pumps SDL events and hands them to handleEvent().
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace ob {

struct WindowOptions {
    std::string title = "Orbital Bloom";
    int width = 1280; // window points, not pixels
    int height = 720;
    bool fullscreen = false; // the desktop's resolution, without a mode change
    bool resizable = true;
    bool hidden = false; // for offscreen drawing: tests and benchmarks
    bool vsync = true;
    // An OpenGL ES 3.0 context (the phone and browser target) instead of OpenGL 3.3 core.
    bool openGlEs = false;
    // The title bar's and task switcher's picture: iconSize squared straight RGBA pixels, rows
    // from the top. None when empty.
    std::span<const std::uint8_t> icon;
    int iconSize = 0;
};

class Window {
public:
    // Opens the window and makes its context current. Null, with `error` saying why and what to do,
    // when there is no display or no OpenGL 3.3 (OpenGL ES 3.0 when asked for).
    static std::unique_ptr<Window> create(const WindowOptions& options, std::string& error);
    // The application identifier the desktop matches windows to their desktop entry by (the X11
    // class, the Wayland app id). Call before SDL's video starts; SDL_VIDEO_X11_WMCLASS and
    // SDL_VIDEO_WAYLAND_WMCLASS set in the environment still win.
    static void setApplicationId(const std::string& id);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // For the app's event loop and input.
    SDL_Window* sdlWindow() const { return window_; }
    unsigned windowId() const;

    // Follows resizes and moves between displays; the app passes every event it pumps.
    void handleEvent(const SDL_Event& event);
    // Reads the drawable size again and passes it to Screen.
    void updateSize();
    void updateRefreshRate();

    // Shows the frame; the drawable size is checked once per frame here as well.
    void swapBuffers();
    // Makes this window's GL context the current one (after another window took it).
    void makeCurrent();

    bool isFullscreen() const;
    void setFullscreen(bool fullscreen);
    // Bound by the app to Alt+Enter and F11.
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }

    // Drawable pixels (window points times the pixel density).
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    bool vsyncEnabled() const { return vsync_; }
    // The refresh rate of the display the window is on, in hertz; 0 when the display does not say.
    int refreshRate() const { return refreshRate_; }
    bool openGlEs() const { return openGlEs_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int windowedWidth_ = 0; // the size to return to when leaving full screen
    int windowedHeight_ = 0;
    int refreshRate_ = 0;
    bool vsync_ = false;
    bool openGlEs_ = false;
};

} // namespace ob
