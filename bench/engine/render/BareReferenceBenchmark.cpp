// The bare GL reference for the frame benchmark: the same meshes at the same placements, one
// instanced draw per mesh and look as the engine batches them (nine), a trivial shader, back-face
// culling and depth testing straight into the window, presented every frame. It is the floor the
// engine's frame is measured against, in the same program, window and run.
#include "FrameLoad.h"

#include "engine/render/Mesh.h"
#include "engine/render/Window.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace ob::bench {
namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec4 uTint;
out vec4 vColor;
void main() {
    vColor = aColor * uTint;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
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

const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// The engine's left-handed perspective (view z in [near, far] to NDC [-1, 1]) and camera.
Matrix4 viewProjection() {
    const float f = 1.f / std::tan(kFieldOfView * math::kDegToRad * 0.5f);
    const float aspect = static_cast<float>(kFrameWidth) / static_cast<float>(kFrameHeight);
    Matrix4 projection(0.f);
    projection[0][0] = f / aspect;
    projection[1][1] = f;
    projection[2][2] = (kFarClip + kNearClip) / (kFarClip - kNearClip);
    projection[2][3] = 1;
    projection[3][2] = -2 * kFarClip * kNearClip / (kFarClip - kNearClip);
    Matrix4 view(1.f);
    view[3] = Vector4(-kCameraPosition, 1);
    return projection * view;
}

// GL objects of the reference, released with the benchmark.
class BareScene {
public:
    BareScene() {
        program_ = glCreateProgram();
        const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
        const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        viewProjectionLocation_ = glGetUniformLocation(program_, "uViewProjection");
        tintLocation_ = glGetUniformLocation(program_, "uTint");

        // Instances grouped by look, then mesh: the order the engine's render system sorts them in.
        std::vector<Matrix4> models;
        for (int look = 0; look < kMaterialKinds; ++look)
            for (int mesh = 0; mesh < kMeshKinds; ++mesh) {
                const auto first = static_cast<GLint>(models.size());
                for (int i = 0; i < kPlacementCount; ++i) {
                    const Placement p = placement(i);
                    if (p.mesh == mesh && p.material == look)
                        models.push_back(math::trs(p.position, math::euler(p.eulerDegrees), {1, 1, 1}));
                }
                batches_.push_back({mesh, look, first, static_cast<GLsizei>(models.size()) - first});
            }
        glGenBuffers(1, &instances_);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(Matrix4)), models.data(),
                     GL_STATIC_DRAW);

        for (int m = 0; m < kMeshKinds; ++m) {
            const Mesh& mesh = *frameMeshes()[static_cast<std::size_t>(m)];
            MeshBuffers& b = meshes_[static_cast<std::size_t>(m)];
            glGenVertexArrays(1, &b.vertexArray);
            glGenBuffers(1, &b.vertices);
            glGenBuffers(1, &b.indices);
            glBindVertexArray(b.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                         mesh.vertices().data(), GL_STATIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                         mesh.indices().data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, position)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, color)));
            glBindBuffer(GL_ARRAY_BUFFER, instances_);
            for (GLuint column = 0; column < 4; ++column) {
                glEnableVertexAttribArray(4 + column);
                glVertexAttribDivisor(4 + column, 1);
            }
            glBindVertexArray(0);
            b.indexCount = static_cast<GLsizei>(mesh.indices().size());
        }
    }
    ~BareScene() {
        for (MeshBuffers& b : meshes_) {
            glDeleteVertexArrays(1, &b.vertexArray);
            glDeleteBuffers(1, &b.vertices);
            glDeleteBuffers(1, &b.indices);
        }
        glDeleteBuffers(1, &instances_);
        glDeleteProgram(program_);
    }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    // Returns the triangles drawn.
    long draw() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kFrameWidth, kFrameHeight);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW); // the engine's left-handed winding
        glClearColor(0.02f, 0.02f, 0.05f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program_);
        glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjectionMatrix_));
        static const float kTints[kMaterialKinds][4] = {{1, 1, 1, 1}, {0.9f, 0.95f, 1, 1}, {0.8f, 1, 0.8f, 1}};
        long triangles = 0;
        for (const Batch& batch : batches_) {
            const MeshBuffers& b = meshes_[static_cast<std::size_t>(batch.mesh)];
            glUniform4fv(tintLocation_, 1, kTints[batch.look]);
            glBindVertexArray(b.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, instances_);
            for (GLuint column = 0; column < 4; ++column)
                glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                                      byteOffset(static_cast<std::size_t>(batch.first) * sizeof(Matrix4) +
                                                 column * sizeof(Vector4)));
            glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
            triangles += static_cast<long>(b.indexCount / 3) * batch.count;
        }
        glBindVertexArray(0);
        return triangles;
    }

    int drawCount() const { return static_cast<int>(batches_.size()); }

private:
    struct MeshBuffers {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct Batch {
        int mesh, look;
        GLint first;
        GLsizei count;
    };

    GLuint program_ = 0, instances_ = 0;
    GLint viewProjectionLocation_ = -1, tintLocation_ = -1;
    Matrix4 viewProjectionMatrix_ = viewProjection();
    std::array<MeshBuffers, kMeshKinds> meshes_{};
    std::vector<Batch> batches_;
};

void BM_BareReference(benchmark::State& state) {
    BareScene scene;
    long triangles = 0;
    for (int i = 0; i < 90; ++i) {
        triangles = scene.draw();
        frameWindow().swapBuffers();
        pumpWindowEvents();
    }
    for (auto _ : state) {
        triangles = scene.draw();
        frameWindow().swapBuffers();
        pumpWindowEvents();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = scene.drawCount();
    state.counters["triangles"] = static_cast<double>(triangles);
}

BENCHMARK(BM_BareReference)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace
} // namespace ob::bench
