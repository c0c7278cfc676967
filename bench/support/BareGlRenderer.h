// The bare GL floor that rendering benchmarks measure the engine's frame against, in the same
// program, window and run: the same meshes at the same placements, one instanced draw per mesh,
// a trivial shader, back-face culling and depth testing, and optionally the same post-processing
// passes as the engine (a quarter-size bright pass, a horizontal blur to an eighth of the width and
// a vertical one to an eighth of the height, and one full-size pass that adds the glow), with
// trivial shaders of the same sampling work.
#pragma once

#include "engine/core/Math.h"

#include <epoxy/gl.h>
#include <unordered_map>
#include <vector>

namespace ob {
class Mesh;
}

namespace ob::bench {

struct BareInstance {
    const Mesh* mesh = nullptr;
    Matrix4 model{1};
    Vector4 tint{1, 1, 1, 1};
};

class BareGlRenderer {
public:
    BareGlRenderer(int width, int height, bool postPasses);
    ~BareGlRenderer();
    BareGlRenderer(const BareGlRenderer&) = delete;
    BareGlRenderer& operator=(const BareGlRenderer&) = delete;

    // What to draw from now on; meshes are uploaded the first time they are seen.
    void setInstances(const std::vector<BareInstance>& instances);
    // One frame into the window (framebuffer 0); returns the triangles drawn.
    long draw(const Matrix4& viewProjection);
    int drawCount() const;

private:
    struct MeshBuffers {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct Batch {
        const MeshBuffers* mesh;
        GLint first;
        GLsizei count;
    };
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    const MeshBuffers& upload(const Mesh& mesh);
    void bindInstances(GLint first) const;
    static Target makeTarget(int width, int height, bool withDepth);
    static void release(Target& target);
    void postPasses();

    int width_, height_;
    bool post_;
    GLuint program_ = 0, instances_ = 0;
    GLint viewProjectionLocation_ = -1;
    GLuint bright_ = 0, blur_ = 0, composite_ = 0, emptyVertexArray_ = 0;
    GLint brightTexel_ = -1, blurStep_ = -1;
    Target scene_, brightImage_, across_, glow_;
    std::unordered_map<const Mesh*, MeshBuffers> meshes_;
    std::vector<Batch> batches_;
    std::vector<long> batchTriangles_;
};

} // namespace ob::bench
