// The overlay's vertices go up in one upload per frame, straight from the draw list's storage.
#include "engine/render/gl/GlOverlayRenderer.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlFrameStatistics.h"
#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlShaders.h"

#include <algorithm>
#include <cstddef>

namespace ob::gl {

namespace {
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Grows a stream buffer geometrically and orphans it, then writes this frame's data.
void upload(GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
    capacity = std::max(capacity, bytes);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}
} // namespace

GlOverlayRenderer::~GlOverlayRenderer() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool GlOverlayRenderer::build(bool openGlEs, std::string& error) {
    if (!program_.build(overlayVertexShader(), overlayFragmentShader(), "", openGlEs, error)) {
        error = "the overlay shader does not build: " + error;
        return false;
    }
    pixelToClip_ = program_.uniform("uPixelToClip");
    texture_ = program_.uniform("uTexture");
    textureMode_ = program_.uniform("uTextureMode");

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlOverlayRenderer::draw(const DrawList2D& list, int width, int height, GlResourceCache& cache,
                             GlFrameStatistics& statistics) {
    if (list.commands().empty() || list.indices().empty()) return;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    upload(GL_ARRAY_BUFFER, vertexBytes_, list.vertices().data(),
           list.vertices().size() * sizeof(OverlayVertex));
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBytes_, list.indices().data(),
           list.indices().size() * sizeof(std::uint32_t));

    program_.use();
    glUniform2f(pixelToClip_, 2.f / static_cast<float>(width), 2.f / static_cast<float>(height));
    glUniform1i(texture_, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    for (const OverlayCommand& command : list.commands()) {
        if (command.indexCount == 0) continue;
        int mode = 0;
        if (command.texture) {
            glBindTexture(GL_TEXTURE_2D, cache.texture(*command.texture));
            mode = command.alphaTexture || command.texture->format() == Texture::Format::R8 ? 2 : 1;
        }
        glUniform1i(textureMode_, mode);
        if (command.additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       byteOffset(command.firstIndex * sizeof(std::uint32_t)));
        ++statistics.drawCalls;
        ++statistics.overlayCommands;
    }
    glBindVertexArray(0);
}

} // namespace ob::gl
