// Shader compilation with the prefix of the running context, so that one source serves desktops,
// phones and the browser.
#include "engine/render/gl/GlProgram.h"

#include <vector>

namespace ob::gl {

namespace {

// Turns a pair of shader sources into a linked program, putting a version line and the caller's
// defines ahead of each. The version has to come first because GLSL allows only comments and white
// space before it. GlProgram::build() runs both stages through compile(), which returns 0 and
// fills the error on failure, and then links them.
std::string prefix(bool openGlEs) {
    return openGlEs ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                    : "#version 330 core\n";
}

GLuint compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator. At least one zeroed byte is kept, so an absent
    // log still reads as an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

} // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* vertexSource, const char* fragmentSource, const std::string& defines,
                      bool openGlEs, std::string& error) {
    const std::string head = prefix(openGlEs) + defines;
    GLuint vertex = compile(GL_VERTEX_SHADER, head + vertexSource, error);
    if (!vertex) return false;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, head + fragmentSource, error);
    if (!fragment) {
        // Not attached to a program yet, so nothing else would free the vertex shader.
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // GL only marks attached shaders for deletion here; they go away with the program, on success
    // or failure.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("link: ") + log.data();
    glDeleteProgram(program_);
    // Back to 0 so that the destructor does not delete the name again.
    program_ = 0;
    return false;
}

} // namespace ob::gl
