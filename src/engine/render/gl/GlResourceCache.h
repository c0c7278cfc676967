// GPU copies of meshes and textures, made on first use and refreshed when their version changes.
// A mesh or texture records its slot in backendHandle; the slot also records which object it holds,
// so a handle left from another backend, or a slot reused, is recognised and uploaded again.
#pragma once

#include "engine/render/gl/GlApi.h"

#include <cstdint>
#include <vector>

namespace ob {
class Mesh;
class Texture;
} // namespace ob

namespace ob::gl {

class GlResourceCache {
public:
    struct MeshBuffers {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };

    GlResourceCache();
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    // Buffers of `mesh`, uploaded if needed; null for a mesh without triangles. The vertex array
    // has attributes 0-3 from the mesh and 4-7 (one matrix per instance) enabled with divisor 1;
    // the caller points 4-7 into its instance buffer. The pointer is valid until the next call.
    const MeshBuffers* mesh(const Mesh& mesh);
    GLuint texture(const Texture& texture);

    // Called once per frame; frees GPU copies that have not been used for a long while (their
    // objects are most likely gone with a scene), except those whose CPU copy was released.
    void endFrame();

    // Off by default. The program's only backend turns it on: meshes and textures that allow it
    // free their CPU copies once uploaded, and their GPU copies are then kept for as long as the
    // backend. A second backend could not upload them again, hence never in tests or tools.
    void setReleaseUploadedCopies(bool release) { releaseUploadedCopies_ = release; }

    std::size_t meshCount() const;
    std::size_t textureCount() const;

private:
    struct MeshSlot {
        const Mesh* owner = nullptr;
        unsigned version = 0;
        long lastUsed = 0;
        bool kept = false; // the CPU copy is gone: never swept
        MeshBuffers buffers;
    };
    struct TextureSlot {
        const Texture* owner = nullptr;
        unsigned version = 0;
        long lastUsed = 0;
        bool kept = false; // the CPU copy is gone: never swept
        GLuint texture = 0;
    };

    void upload(MeshSlot& slot, const Mesh& mesh);
    void upload(TextureSlot& slot, const Texture& texture);

    std::vector<MeshSlot> meshes_;
    std::vector<TextureSlot> textures_;
    std::vector<std::size_t> freeMeshes_;
    std::vector<std::size_t> freeTextures_;
    long frame_ = 0;
    bool releaseUploadedCopies_ = false;
};

} // namespace ob::gl
