#include "support/GlTestContext.h"

#include <cstdlib>
#include <map>
#include <tuple>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ob::test {

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

GlTestContext& GlTestContext::shared(int width, int height, bool openGlEs) {
    static std::map<std::tuple<int, int, bool>, std::unique_ptr<GlTestContext>> contexts;
    auto& context = contexts[{width, height, openGlEs}];
    if (!context) context.reset(new GlTestContext(width, height, openGlEs));
    return *context;
}

GlTestContext::GlTestContext(int width, int height, bool openGlEs) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        skipReason = "DISPLAY is not set; start Xvfb (Xvfb :99 &) and export DISPLAY=:99 to run the GL tests";
        return;
    }
    WindowOptions options;
    options.title = "GL test";
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.resizable = false;
    options.vsync = false;
    options.openGlEs = openGlEs;
    std::string error;
    window = Window::create(options, error);
    if (!window) {
        skipReason = "no " + std::string(openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3") + " context: " + error;
        return;
    }
    backend = gl::GlBackend::create(buildError);
    if (backend) backend->setPresentToWindow(false);
}

GlTestContext::~GlTestContext() {
    // GL objects can only be released with their own context current.
    if (window) window->makeCurrent();
    backend.reset();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs now, with everything of ours released, rather than at exit: closing
    // the last window unloads Mesa's driver, whose global tables hold three blocks it made at
    // the first draw (240 bytes); unloaded, those read as leaks from a module that can no
    // longer even be named. Later calls, and the check at exit, do nothing.
    if (window) __lsan_do_leak_check();
#endif
}

} // namespace ob::test
