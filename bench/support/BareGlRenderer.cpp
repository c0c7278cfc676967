/*
 * Draws a fixed list of mesh instances with plain GL 3.3 calls, optionally followed by a four-pass
 * bloom. setInstances groups the instances by mesh, puts each new mesh into GL buffers and writes
 * tints and matrices into one shared instance buffer; draw then replays the recorded batches, one
 * instanced call each, and hands the scene texture to postPasses. Until setInstances has run, draw
 * has no batches and just clears and runs the passes. The GL context must be current from
 * construction through destruction, because each step creates, uses or deletes GL objects.
 */
#include "BareGlRenderer.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <glm/gtc/type_ptr.hpp>

namespace ob::bench {

namespace {

// The locations are a contract with upload and bindInstances: 0 and 2 come from the mesh, 3 is the
// tint, and the mat4 at 4 takes up locations 4 to 7, one per column.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTint;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor * aTint;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Covers the screen with one triangle and no vertex buffer. Vertex ids 0, 1 and 2 give corners
// (0,0), (2,0) and (0,2), so positions (-1,-1), (3,-1) and (-1,3); the part inside the viewport
// has vUv from 0 to 1.
const char* const kFullScreenVertexShader = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kBrightShader = R"(#version 330 core
uniform sampler2D uSource;
uniform vec2 uTexel;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv - uTexel).rgb + texture(uSource, vUv + uTexel).rgb +
             texture(uSource, vUv + vec2(uTexel.x, -uTexel.y)).rgb + texture(uSource, vUv + vec2(-uTexel.x, uTexel.y)).rgb;
    fragColor = vec4(max(c * 0.25 - 0.8, 0.0), 1.0);
}
)";

// Ten taps of weight 0.1 add up to 1, so the blur spreads light without changing its total. uStep
// picks the axis, and the taps lie 0.98 to 8.98 steps to either side.
const char* const kBlurShader = R"(#version 330 core
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = vec3(0.0);
    for (int i = 0; i < 5; ++i) {
        float o = float(i) * 2.0 + 0.98;
        c += (texture(uSource, vUv + uStep * o).rgb + texture(uSource, vUv - uStep * o).rgb) * 0.1;
    }
    fragColor = vec4(c, 1.0);
}
)";

// The scene is fetched texel for pixel, which relies on its target having the window's size; the
// smaller bloom image is stretched by linear filtering.
const char* const kCompositeShader = R"(#version 330 core
uniform sampler2D uScene;
uniform sampler2D uBloom;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb + texture(uBloom, vUv).rgb * 0.6;
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

GLuint compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "bare reference: shader does not build: %s\n", log);
    }
    return shader;
}

GLuint link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader still attached to a program is only marked for deletion, so it goes when the
    // program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

// While a buffer is bound to GL_ARRAY_BUFFER, glVertexAttribPointer takes its pointer argument as
// a byte offset into that buffer.
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// One instance in the instance buffer: the tint, then the model matrix.
struct InstanceData {
    // bindInstances finds the matrix at sizeof(Vector4) past the start, so the tint has to stay
    // first.
    Vector4 tint;
    Matrix4 model;
};

} // namespace

BareGlRenderer::BareGlRenderer(int width, int height, bool postPasses)
    : width_(width), height_(height), post_(postPasses) {
    program_ = link(kVertexShader, kFragmentShader);
    viewProjectionLocation_ = glGetUniformLocation(program_, "uViewProjection");
    glGenBuffers(1, &instances_);
    if (!post_) return;
    bright_ = link(kFullScreenVertexShader, kBrightShader);
    blur_ = link(kFullScreenVertexShader, kBlurShader);
    composite_ = link(kFullScreenVertexShader, kCompositeShader);
    brightTexel_ = glGetUniformLocation(bright_, "uTexel");
    blurStep_ = glGetUniformLocation(blur_, "uStep");
    // Sampler values are kept in the program, so setting them once is enough. The bright and blur
    // programs leave uSource at its default of 0, which is the unit postPasses binds their source
    // to.
    glUseProgram(composite_);
    glUniform1i(glGetUniformLocation(composite_, "uScene"), 0);
    glUniform1i(glGetUniformLocation(composite_, "uBloom"), 1);
    glUseProgram(0);
    // The core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVertexArray_);
    // At 1280x720 the targets are 320x180, 160x180 and 160x90 after the full-size scene: each blur
    // pass halves just the axis it blurs. The lower bound of 1 keeps a tiny window from asking for
    // an empty texture.
    scene_ = makeTarget(width, height, true);
    brightImage_ = makeTarget(std::max(width / 4, 1), std::max(height / 4, 1), false);
    across_ = makeTarget(std::max(width / 8, 1), brightImage_.height, false);
    glow_ = makeTarget(across_.width, std::max(height / 8, 1), false);
}

BareGlRenderer::~BareGlRenderer() {
    for (auto& [mesh, b] : meshes_) {
        glDeleteVertexArrays(1, &b.vertexArray);
        glDeleteBuffers(1, &b.vertices);
        glDeleteBuffers(1, &b.indices);
    }
    glDeleteBuffers(1, &instances_);
    for (GLuint program : {program_, bright_, blur_, composite_})
        if (program) glDeleteProgram(program);
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
    for (Target* target : {&scene_, &brightImage_, &across_, &glow_})
        release(*target);
}

BareGlRenderer::Target BareGlRenderer::makeTarget(int width, int height, bool withDepth) {
    Target t;
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Blur taps near a border reach past the image; clamping repeats the edge texel instead of
    // bringing in light from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

void BareGlRenderer::release(Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = Target{};
}

// Buffers are cached by the mesh's address, so a mesh edited after its first upload keeps its old
// contents here. Batches hold pointers to these entries, so the container must not move them when
// others are added.
const BareGlRenderer::MeshBuffers& BareGlRenderer::upload(const Mesh& mesh) {
    auto [it, added] = meshes_.try_emplace(&mesh);
    MeshBuffers& b = it->second;
    if (!added) return b;
    glGenVertexArrays(1, &b.vertexArray);
    glGenBuffers(1, &b.vertices);
    glGenBuffers(1, &b.indices);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while the array is bound; draw
    // then needs no index buffer bind of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, color)));
    // Tint and matrix columns advance once per instance instead of once per vertex. Their pointers
    // are left to bindInstances, since the start differs by batch.
    for (GLuint attribute = 3; attribute < 8; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    b.indexCount = static_cast<GLsizei>(mesh.indices().size());
    return b;
}

void BareGlRenderer::setInstances(const std::vector<BareInstance>& instances) {
    std::vector<BareInstance> sorted = instances;
    // Sorting puts equal meshes side by side, so comparing with the last batch is enough to group
    // them. Instances of meshes A, B, A become A, A, B, giving batches with first 0, count 2 and
    // first 2, count 1.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BareInstance& a, const BareInstance& b) { return a.mesh < b.mesh; });
    std::vector<InstanceData> data;
    batches_.clear();
    batchTriangles_.clear();
    for (const BareInstance& instance : sorted) {
        if (!instance.mesh || instance.mesh->indices().empty()) continue;
        const MeshBuffers& buffers = upload(*instance.mesh);
        if (batches_.empty() || batches_.back().mesh != &buffers) {
            batches_.push_back({&buffers, static_cast<GLint>(data.size()), 0});
            // Runs parallel to batches_, one entry per batch; draw reads both with the same index.
            batchTriangles_.push_back(buffers.indexCount / 3);
        }
        ++batches_.back().count;
        data.push_back({instance.tint, instance.model});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(InstanceData)), data.data(),
                 GL_STATIC_DRAW);
}

// GL 3.3 has no base instance argument for draws, so a batch's start is set by moving the
// attribute pointers. This alters the bound vertex array, so the mesh's own must be bound first.
// With a 16-byte Vector4 and an 80-byte instance, first 2 puts the tint at 160 and the columns at
// 176, 192, 208 and 224.
void BareGlRenderer::bindInstances(GLint first) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), byteOffset(base));
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              byteOffset(base + sizeof(Vector4) + column * sizeof(Vector4)));
}

// Sets all the state it depends on each time, as postPasses leaves depth testing and culling off.
// The returned count covers the meshes, not the full-screen triangles.
long BareGlRenderer::draw(const Matrix4& viewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, post_ ? scene_.framebuffer : 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask and the scissor test, so both are set before the clear.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the engine's left-handed winding
    glClearColor(0.02f, 0.02f, 0.05f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    long triangles = 0;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& batch = batches_[i];
        glBindVertexArray(batch.mesh->vertexArray);
        bindInstances(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
        triangles += batchTriangles_[i] * batch.count;
    }
    glBindVertexArray(0);
    if (post_) postPasses();
    return triangles;
}

void BareGlRenderer::postPasses() {
    // The full-screen triangle winds counter-clockwise, which draw has declared to be the back
    // face, so culling would remove it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray_);
    glActiveTexture(GL_TEXTURE0);
    // A null target means the window. The source lands on whichever texture unit is active, so
    // unit 0 has to be active at each call.
    auto pass = [this](const Target* target, GLuint source) {
        glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
        glViewport(0, 0, target ? target->width : width_, target ? target->height : height_);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    glUseProgram(bright_);
    glUniform2f(brightTexel_, 1.f / static_cast<float>(width_), 1.f / static_cast<float>(height_));
    pass(&brightImage_, scene_.color);
    glUseProgram(blur_);
    // The step is one texel of the image being read, not of the one being written: 1/320 across,
    // then 1/180 down at 1280x720.
    glUniform2f(blurStep_, 1.f / static_cast<float>(brightImage_.width), 0);
    pass(&across_, brightImage_.color);
    glUniform2f(blurStep_, 0, 1.f / static_cast<float>(across_.height));
    pass(&glow_, across_.color);
    glUseProgram(composite_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow_.color);
    // Unit 1 keeps the glow; going back to unit 0 lets the last pass bind the scene without
    // replacing it.
    glActiveTexture(GL_TEXTURE0);
    pass(nullptr, scene_.color);
    glBindVertexArray(0);
}

// The 4 stands for the bright pass, two blurs and the composite, so 30 batches with
// post-processing report 34.
int BareGlRenderer::drawCount() const {
    return static_cast<int>(batches_.size()) + (post_ ? 4 : 0);
}

} // namespace ob::bench
