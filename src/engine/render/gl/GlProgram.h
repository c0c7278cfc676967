// One linked GL program, built from the shared sources with the version line for the running
// context (GLSL 3.30 core, or GLSL ES 3.00 with precision lines).
#pragma once

#include "engine/render/gl/GlApi.h"

#include <string>

namespace ob::gl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `defines` is inserted after the version line ("#define LIGHTING\n"); false with the
    // compiler's log in `error`.
    bool build(const char* vertexSource, const char* fragmentSource, const std::string& defines,
               bool openGlEs, std::string& error);

    GLuint id() const { return program_; }
    void use() const { glUseProgram(program_); }
    // -1 for a name the program does not use (GL ignores uniforms set at -1).
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

} // namespace ob::gl
