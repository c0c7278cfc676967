// The GL entry points: libepoxy's loader on desktops, Emscripten's WebGL 2 bindings in the browser
// (WebGL 2 is OpenGL ES 3.0, which the shaders are written for as well).
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace ob::gl {

// The context in use: desktop OpenGL, or OpenGL ES.
inline bool contextIsDesktopGl() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

// Its version times ten (33 for OpenGL 3.3, 30 for OpenGL ES 3.0).
inline int contextVersion() {
#if defined(__EMSCRIPTEN__)
    return 30;
#else
    return epoxy_gl_version();
#endif
}

} // namespace ob::gl
