// Uploads of meshes and textures, and the sweep that returns GPU memory of objects no longer drawn.
#include "engine/render/gl/GlResourceCache.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstddef>

namespace ob::gl {

namespace {
// Frames a GPU copy may go unused before it is freed (about twenty seconds at 60 fps).
constexpr long kUnusedFrames = 1200;
// Frames between sweeps. A copy last used on frame 100 is 1100 frames old at frame 1200 and stays;
// it goes at frame 1500.
constexpr long kSweepEvery = 300;

const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}
} // namespace

GlResourceCache::GlResourceCache() {
    meshes_.reserve(256);
    textures_.reserve(64);
}

GlResourceCache::~GlResourceCache() {
    // Swept slots are visited too; their names are 0, which GL ignores.
    for (MeshSlot& slot : meshes_) {
        glDeleteVertexArrays(1, &slot.buffers.vertexArray);
        glDeleteBuffers(1, &slot.buffers.vertexBuffer);
        glDeleteBuffers(1, &slot.buffers.indexBuffer);
    }
    for (TextureSlot& slot : textures_)
        glDeleteTextures(1, &slot.texture);
}

// Finds the mesh's slot through the handle stored on the mesh, claims one if there is none, and
// uploads when the versions differ. The handle is the slot index plus one, leaving 0 for no slot.
// The returned pointer leads into a vector that may reallocate when another mesh claims a slot, so
// use it before the next call.
const GlResourceCache::MeshBuffers* GlResourceCache::mesh(const Mesh& mesh) {
    if (!mesh.hasTriangles()) return nullptr;
    const std::uintptr_t handle = mesh.backendHandle;
    MeshSlot* slot = nullptr;
    // The owner check rejects a stale handle: after a sweep, the slot it names may be empty or
    // belong to another mesh.
    if (handle > 0 && handle <= meshes_.size() && meshes_[handle - 1].owner == &mesh)
        slot = &meshes_[handle - 1];
    // Released to another backend: nothing left to upload here.
    if (mesh.released() && (!slot || slot->version != mesh.version())) return nullptr;
    if (!slot) {
        std::size_t index;
        if (!freeMeshes_.empty()) {
            index = freeMeshes_.back();
            freeMeshes_.pop_back();
        } else {
            index = meshes_.size();
            meshes_.emplace_back();
        }
        slot = &meshes_[index];
        slot->owner = &mesh;
        // Version 0 stands for nothing uploaded, so the upload below happens only for meshes whose
        // version is not 0.
        slot->version = 0;
        mesh.backendHandle = index + 1;
    }
    if (slot->version != mesh.version()) upload(*slot, mesh);
    slot->lastUsed = frame_;
    return &slot->buffers;
}

void GlResourceCache::upload(MeshSlot& slot, const Mesh& mesh) {
    MeshBuffers& b = slot.buffers;
    if (!b.vertexArray) {
        glGenVertexArrays(1, &b.vertexArray);
        glGenBuffers(1, &b.vertexBuffer);
        glGenBuffers(1, &b.indexBuffer);
        glBindVertexArray(b.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
        // The vertex array records this index buffer binding, which is why it is made while the
        // array is bound and is not repeated for later uploads. The GL_ARRAY_BUFFER binding is not
        // recorded, so the other branch binds it again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, uv)));
        // Attributes 4 to 7 advance once per instance. They are enabled without a pointer, so
        // whoever draws the mesh must supply one for each.
        for (GLuint column = 4; column < 8; ++column) {
            glEnableVertexAttribArray(column);
            glVertexAttribDivisor(column, 1);
        }
    } else {
        glBindVertexArray(b.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    }
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
    b.indexCount = static_cast<GLsizei>(indices.size());
    slot.version = mesh.version();
    mesh.backendVersion = mesh.version();
    // Comes last because the uploads above read the CPU copy. Once that is released the GPU copy
    // cannot be rebuilt from it, so the slot is marked kept and the sweep passes over it.
    if (releaseUploadedCopies_ && mesh.releasableAfterUpload()) {
        mesh.releaseGeometry();
        slot.kept = true;
    }
}

// Works as mesh() does, with its own slots and free list. An upload leaves the texture bound to
// the active unit, so callers bind the returned name themselves.
GLuint GlResourceCache::texture(const Texture& texture) {
    const std::uintptr_t handle = texture.backendHandle;
    TextureSlot* slot = nullptr;
    if (handle > 0 && handle <= textures_.size() && textures_[handle - 1].owner == &texture)
        slot = &textures_[handle - 1];
    // A released texture without a current copy here has no pixels to send, so the caller gets 0,
    // GL's name for no texture.
    if (texture.released() && (!slot || slot->version != texture.version())) return 0;
    if (!slot) {
        std::size_t index;
        if (!freeTextures_.empty()) {
            index = freeTextures_.back();
            freeTextures_.pop_back();
        } else {
            index = textures_.size();
            textures_.emplace_back();
        }
        slot = &textures_[index];
        slot->owner = &texture;
        slot->version = 0;
        texture.backendHandle = index + 1;
    }
    if (slot->version != texture.version()) upload(*slot, texture);
    slot->lastUsed = frame_;
    return slot->texture;
}

void GlResourceCache::upload(TextureSlot& slot, const Texture& texture) {
    if (!slot.texture) glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    // Rows are tightly packed. With the default alignment of 4, an R8 image 5 pixels wide would be
    // read as 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool single = texture.format() == Texture::Format::R8;
    const int width = texture.width() > 0 ? texture.width() : 1;
    const int height = texture.height() > 0 ? texture.height() : 1;
    static const std::uint8_t kEmpty[4] = {0, 0, 0, 0};
    const void* pixels = texture.pixels().empty() ? kEmpty : texture.pixels().data();
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, width, height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    const GLint filter = texture.filtered() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    slot.version = texture.version();
    texture.backendVersion = texture.version();
    if (releaseUploadedCopies_ && texture.releasableAfterUpload()) {
        texture.releasePixels();
        slot.kept = true;
    }
}

// Advances the clock that lastUsed is measured against, so it belongs once at the end of each
// frame.
void GlResourceCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        MeshSlot& slot = meshes_[i];
        if (!slot.owner || slot.kept || frame_ - slot.lastUsed < kUnusedFrames) continue;
        glDeleteVertexArrays(1, &slot.buffers.vertexArray);
        glDeleteBuffers(1, &slot.buffers.vertexBuffer);
        glDeleteBuffers(1, &slot.buffers.indexBuffer);
        // Clearing the owner makes the mesh's old handle fail its check, so drawing it again
        // claims a slot and uploads afresh. It also keeps later sweeps from listing the slot as
        // free twice.
        slot = MeshSlot{};
        freeMeshes_.push_back(i);
    }
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        TextureSlot& slot = textures_[i];
        if (!slot.owner || slot.kept || frame_ - slot.lastUsed < kUnusedFrames) continue;
        glDeleteTextures(1, &slot.texture);
        slot = TextureSlot{};
        freeTextures_.push_back(i);
    }
}

// Freed slots stay in the vector to keep the other handles valid, so they are subtracted: 10 slots
// with 3 free count as 7.
std::size_t GlResourceCache::meshCount() const {
    return meshes_.size() - freeMeshes_.size();
}
std::size_t GlResourceCache::textureCount() const {
    return textures_.size() - freeTextures_.size();
}

} // namespace ob::gl
