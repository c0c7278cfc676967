// SDL2 window and GL context creation, with messages that tell the player what to do when the
// machine has no display or no suitable OpenGL.
#include "engine/render/Window.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlApi.h"

#include <SDL.h>

namespace ob {

namespace {
// Sets the icon only when the pixel data is exactly size * size * 4 bytes, so an icon of size 64
// needs 16384. A missing or mismatched icon is skipped quietly and the window opens without one.
void setIcon(SDL_Window* window, const WindowOptions& options) {
    const auto size = static_cast<std::size_t>(options.iconSize);
    if (size == 0 || options.icon.size() != size * size * 4) return;
    // SDL only reads the pixels while it copies them into the window's icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(options.icon.data()),
                                                              options.iconSize, options.iconSize, 32,
                                                              options.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
} // namespace

// SDL reads these variables when its video driver starts, so this has to run before create(). The
// final 0 means "do not overwrite": a value already in the environment wins.
void Window::setApplicationId(const std::string& id) {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
}

// Returns null with `error` filled in on each failure. SDL's own error text is copied into the
// message before any cleanup calls SDL again.
std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display to open a window on (") + SDL_GetError() +
                "). Start the game from a desktop session, set DISPLAY to a running X server, or run it with "
                "--headless.";
        return nullptr;
    }
    // SDL falls back to drivers that show nothing; a player without a display should hear about it
    // rather than play blind. They stay available when asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // The name must match exactly: SDL_VIDEODRIVER=dummy is let through, while a list such as
    // "x11,dummy" that ends up on dummy is refused.
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        // No Window exists yet whose destructor would do this, so the video subsystem is given
        // back by hand. `driver` is a copy and stays readable for the message.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "No display to open a window on (only SDL's \"" + driver +
                "\" video driver is available). Start the game from a desktop session, set DISPLAY to a "
                "running X "
                "server, or run it with --headless.";
        return nullptr;
    }
    const char* wanted = options.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    // The attributes are global to SDL and shape both the window's pixel format and the context,
    // so they are cleared of earlier values and set before SDL_CreateWindow.
    SDL_GL_ResetAttributes();
    if (options.openGlEs) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Without post-processing the scene is drawn straight into the window, which then needs depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // With high DPI allowed, the drawable can have more pixels than the window has points;
    // updateSize() works out the ratio.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int width = options.width > 0 ? options.width : 1280;
    const int height = options.height > 0 ? options.height : 720;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // From here on the Window owns the video subsystem: an early return destroys it, and its
    // destructor releases whatever had been created by then.
    std::unique_ptr<Window> window(new Window());
    // Remembered even when the window starts in full screen, so that setFullscreen(false) has a
    // size to return to.
    window->windowedWidth_ = width;
    window->windowedHeight_ = height;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       width, height, flags);
    if (!window->window_) {
        error = std::string("Cannot open a window with ") + wanted + " (" + SDL_GetError() +
                "). Update the graphics driver, or run the game with --headless.";
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string(wanted) + " is not available (" + SDL_GetError() +
                "). Update the graphics driver, or run the game with --headless.";
        return nullptr;
    }
    setIcon(window->window_, options);
    SDL_GL_MakeCurrent(window->window_, window->context_);
    const bool desktop = gl::contextIsDesktopGl();
    const int version = gl::contextVersion();
    // The first test is true when the kind of context is the wrong one, since `desktop` and
    // `openGlEs` must differ. Versions are major * 10 + minor: a desktop driver offering 3.1 gives
    // 31, below 33, and is turned down.
    if (desktop == options.openGlEs || version < (options.openGlEs ? 30 : 33)) {
        error = std::string(wanted) + " is not available (the driver offers " +
                (desktop ? "OpenGL " : "OpenGL ES ") + std::to_string(version / 10) + "." +
                std::to_string(version % 10) +
                "). Update the graphics driver, or run the game with --headless.";
        return nullptr;
    }
    window->openGlEs_ = options.openGlEs;
#if defined(__EMSCRIPTEN__)
    // The browser's animation frames, which drive the game there, follow the display already.
    window->vsync_ = true;
#else
    // Some servers (a virtual X display) refuse a swap interval; the game then runs unsynchronised.
    window->vsync_ = SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) == 0 && options.vsync;
#endif
    if (options.vsync && !window->vsync_)
        Log::info("Vertical sync is not available here; frames are not synchronised.");
    // Screen gets the real size before the caller sees the window, without waiting for a first
    // event.
    window->updateSize();
    window->updateRefreshRate();
    return window;
}

// Also runs for a half-built window, hence the null checks. The context goes before its window,
// and the subsystem last, matching the one SDL_InitSubSystem in create().
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned Window::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void Window::updateSize() {
    int width = 0, height = 0, points = 0, pointsHigh = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    if (width <= 0 || height <= 0) return; // minimised: keep the last size
    // For example, 2560 drawable pixels across 1280 points give a density of 2.
    const float density = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.f;
    // Screen is compared too, so a size set there by other code is replaced at the next update
    // even if the window itself did not change.
    if (width == drawableWidth_ && height == drawableHeight_ && density == Screen::pixelDensity() &&
        Screen::width() == width && Screen::height() == height)
        return;
    drawableWidth_ = width;
    drawableHeight_ = height;
    Screen::setSize(width, height, density);
}

// A rate of 0 means unknown: the query failed or SDL has no figure for the display.
void Window::updateRefreshRate() {
    SDL_DisplayMode mode{};
    refreshRate_ = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

void Window::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != windowId()) return;
    switch (event.window.event) {
    // Another display may differ in pixel density as well as in refresh rate, so both are read
    // again.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        updateRefreshRate();
        updateSize();
        break;
    // One resize can raise several of these events; the repeats cost little because updateSize()
    // stops when nothing changed.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        updateSize();
        break;
    default:
        break;
    }
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_);
    // Checking after each swap catches a changed drawable size that no handled event announced, in
    // time for the next frame.
    updateSize();
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::setFullscreen(bool fullscreen) {
    // Also protects the remembered size: a repeated request for full screen would otherwise store
    // the full-screen size as the windowed one.
    if (fullscreen == isFullscreen()) return;
    // Read before the switch, while SDL still reports the windowed size, and in points, as
    // SDL_SetWindowSize expects.
    if (fullscreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("Switching to ") + (fullscreen ? "full screen" : "a window") + " failed (" +
                     SDL_GetError() + "); the window stays as it is.");
    } else if (!fullscreen && windowedWidth_ > 0 && windowedHeight_ > 0) {
        // Without a window manager nobody else gives the window its size back.
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    }
    updateSize();
}

} // namespace ob
