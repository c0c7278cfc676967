// The floor for the game's start and memory: a trivial SDL and GL program that opens the same
// 1280x720 window with a GL 3.3 core context, clears and presents a number of frames (one by
// default), says "presented N frames" and quits:
//   bench_app_bare_gl [FRAMES] [draw]
// With "draw" it also draws one triangle a frame with a one-line shader: what any program that
// draws at all pays on top (on a software renderer, the shader compiler and its code).
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>

namespace {

GLuint compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// A triangle from the vertex index alone: no buffers.
GLuint triangleProgram() {
    const GLuint program = glCreateProgram();
    const GLuint vertex =
        compile(GL_VERTEX_SHADER, "#version 330 core\n"
                                  "void main() { gl_Position = vec4(float(gl_VertexID & 1) - 0.5, "
                                  "float(gl_VertexID >> 1) - 0.5, 0.0, 1.0); }\n");
    const GLuint fragment =
        compile(GL_FRAGMENT_SHADER, "#version 330 core\n"
                                    "out vec4 color; void main() { color = vec4(1.0, 0.5, 0.2, 1.0); }\n");
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const bool draw = argc > 2 && std::strcmp(argv[2], "draw") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_app_bare_gl: %s\n", SDL_GetError());
        return 1;
    }
    // Without a display SDL falls back to drivers that show nothing; a floor measured there is no
    // floor for a game that opens a real window (the game refuses them the same way).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(requested && std::strcmp(requested, driver) == 0)) {
        std::fprintf(stderr,
                     "bench_app_bare_gl: No display to open a window on (only SDL's \"%s\" video driver)\n",
                     driver);
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bench_app_bare_gl: %s\n", SDL_GetError());
        return 1;
    }
    GLuint program = 0, vertexArray = 0;
    if (draw) {
        program = triangleProgram();
        if (!program) {
            std::fprintf(stderr, "bench_app_bare_gl: the triangle shader does not build\n");
            return 1;
        }
        glGenVertexArrays(1, &vertexArray); // core profiles draw nothing without one
    }
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0.02f, 0.02f, 0.05f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (draw) {
            glUseProgram(program);
            glBindVertexArray(vertexArray);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        SDL_GL_SwapWindow(window);
    }
    if (draw) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("presented %d frames\n", frames);
    return 0;
}
