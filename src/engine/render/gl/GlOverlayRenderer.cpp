// The overlay's vertices go up in one upload per frame, straight from the draw list's storage, with
// a parallel stream saying how each vertex is textured. Batches keep the list's order, so what is
// drawn over what never changes.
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

// Turns a 2D draw list into indexed draws, merging neighbouring commands where their state agrees.
// draw() has batch() group the commands and write one mode per vertex, then uploads vertices,
// modes and indices and walks the batches, changing program and blending only where the next batch
// differs. build() must succeed first, since it makes the four programs and the vertex array. A
// Mode's number serves both as the value sent per vertex and as the bit position in a batch's
// modes, from which sampledBy() picks the program.
enum Mode { Flat = 0, ColorTexture = 1, CoverageTexture = 2 };
// Unset is the state at the start of a draw, when the GL blending state is not known, so the first
// batch sets it whatever it needs.
enum Blend { Unset, Over, Added, Unblended };

const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Grows a stream buffer geometrically and orphans it, then writes this frame's data.
void upload(GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
    // The capacity never shrinks: it stays at the largest frame so far, and smaller frames fill
    // only the front. Passing null gives the buffer fresh storage, so the write need not wait for
    // draws still reading the old one.
    capacity = std::max(capacity, bytes);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// A single-channel texture counts as coverage even when the command does not ask for it.
Mode modeOf(const OverlayCommand& command) {
    if (!command.texture) return Flat;
    return command.alphaTexture || command.texture->format() == Texture::Format::R8 ? CoverageTexture
                                                                                    : ColorTexture;
}

// The program for a batch: a flat command among textured ones needs the per-vertex mode.
unsigned sampledBy(unsigned modes) {
    // Moves the two texture bits down to form an index into programs_. Text alone has modes 100 in
    // binary and gives 2; text with flat panels has 101, also gives 2, and is then raised to 3 so
    // that the mode is read per vertex. Flat alone gives 0.
    const unsigned sampled = ((modes >> ColorTexture) & 1u) | (((modes >> CoverageTexture) & 1u) << 1);
    return (modes & (1u << Flat)) && sampled ? 3u : sampled;
}

} // namespace

GlOverlayRenderer::GlOverlayRenderer() {
    modes_.reserve(8192);
    batches_.reserve(256);
}

// Needs the GL context current. Names are still zero when build() failed early, hence the checks.
GlOverlayRenderer::~GlOverlayRenderer() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (modeBuffer_) glDeleteBuffers(1, &modeBuffer_);
}

bool GlOverlayRenderer::build(bool openGlEs, std::string& error) {
    // The index bits are the ones sampledBy() returns: 1 defines the colour texture, 2 the
    // coverage texture.
    for (unsigned sampled = 0; sampled < 4; ++sampled) {
        Program& p = programs_[sampled];
        std::string defines = (sampled & 1) ? "#define COLOR_TEXTURE\n" : "";
        if (sampled & 2) defines += "#define COVERAGE_TEXTURE\n";
        if (!p.program.build(overlayVertexShader(), overlayFragmentShader(), defines, openGlEs, error)) {
            error = "the overlay shader does not build: " + error;
            return false;
        }
        p.pixelToClip = p.program.uniform("uPixelToClip");
        p.program.use();
        // Sampler units are fixed here once, with the program in use as glUniform requires; draw()
        // binds to the same units 0 and 1.
        glUniform1i(p.program.uniform("uColorTexture"), 0);
        glUniform1i(p.program.uniform("uCoverageTexture"), 1);
    }
    glUseProgram(0);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenBuffers(1, &modeBuffer_);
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
    // An attribute remembers the buffer bound when its pointer is set, so the mode buffer must be
    // bound only after the three vertex attributes are described. Later uploads replace the
    // storage but keep the buffer names, so these pointers stay valid.
    glBindBuffer(GL_ARRAY_BUFFER, modeBuffer_);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

void GlOverlayRenderer::batch(const DrawList2D& list) {
    batches_.clear();
    // Starts every vertex as Flat, in step with the vertex buffer.
    modes_.assign(list.vertices().size(), 0.f);
    const std::vector<std::uint32_t>& indices = list.indices();
    for (const OverlayCommand& command : list.commands()) {
        if (command.indexCount == 0) continue;
        const Mode mode = modeOf(command);
        const std::uint32_t end = command.firstIndex + command.indexCount;
        bool opaque = mode == Flat && !command.additive;
        for (std::uint32_t i = command.firstIndex; i < end; ++i) {
            // There is one mode per vertex, so commands with different modes must not share
            // vertices: the later one would win.
            modes_[indices[i]] = static_cast<float>(mode);
            opaque = opaque && list.vertices()[indices[i]].color.a >= 1.f;
        }

        Batch* last = batches_.empty() ? nullptr : &batches_.back();
        // A batch is one unbroken index range, with each texture slot either free or already
        // holding this command's texture. A flat panel, an icon from texture A and text from font
        // F share a batch; an icon from texture B starts the next.
        const bool fits =
            last && last->additive == command.additive &&
            last->firstIndex + last->indexCount == command.firstIndex &&
            (mode != ColorTexture || !last->colorTexture || last->colorTexture == command.texture) &&
            (mode != CoverageTexture || !last->coverageTexture || last->coverageTexture == command.texture);
        if (!fits) {
            // Starts with no modes, no indices and opaque true, for the merging below to fill in
            // from the first command on.
            batches_.push_back({nullptr, nullptr, command.additive, true, 0, command.firstIndex, 0});
            last = &batches_.back();
        }
        // One translucent command makes the whole batch blend. Opaque vertices in it look the
        // same, as alpha 1 keeps nothing of what is beneath.
        last->opaque = last->opaque && opaque;
        last->modes |= 1u << mode;
        if (mode == ColorTexture) last->colorTexture = command.texture;
        if (mode == CoverageTexture) last->coverageTexture = command.texture;
        last->indexCount += command.indexCount;
    }
}

void GlOverlayRenderer::draw(const DrawList2D& list, int width, int height, GlResourceCache& cache,
                             GlFrameStatistics& statistics) {
    if (list.commands().empty() || list.indices().empty()) return;
    batch(list);
    // The index buffer binding belongs to the vertex array, so this comes before the index upload.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    upload(GL_ARRAY_BUFFER, vertexBytes_, list.vertices().data(),
           list.vertices().size() * sizeof(OverlayVertex));
    glBindBuffer(GL_ARRAY_BUFFER, modeBuffer_);
    upload(GL_ARRAY_BUFFER, modeBytes_, modes_.data(), modes_.size() * sizeof(float));
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBytes_, list.indices().data(),
           list.indices().size() * sizeof(std::uint32_t));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const Program* current = nullptr;
    Blend blend = Unset;
    for (const Batch& b : batches_) {
        const Program& p = programs_[sampledBy(b.modes)];
        if (&p != current) {
            current = &p;
            p.program.use();
            // Uniforms belong to their program, so each switch sets the size again. Clip space is
            // two units across: at width 1280 a pixel is 2 / 1280 = 0.0015625 units.
            glUniform2f(p.pixelToClip, 2.f / static_cast<float>(width), 2.f / static_cast<float>(height));
        }
        if (b.colorTexture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, cache.texture(*b.colorTexture));
        }
        if (b.coverageTexture) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, cache.texture(*b.coverageTexture));
        }
        const Blend wanted = b.opaque ? Unblended : b.additive ? Added : Over;
        if (blend != wanted) {
            if (wanted == Unblended) {
                glDisable(GL_BLEND);
            } else {
                if (blend == Unblended || blend == Unset) glEnable(GL_BLEND);
                // The shader writes premultiplied colour; an added glow leaves the alpha as it is.
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, b.additive ? GL_FALSE : GL_TRUE);
                // With source alpha 0.25, normal blending keeps 0.75 of the pixel beneath, while
                // an additive batch keeps all of it.
                glBlendFunc(GL_ONE, b.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            }
            blend = wanted;
        }
        // The last argument is in bytes: a batch starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       byteOffset(b.firstIndex * sizeof(std::uint32_t)));
        ++statistics.drawCalls;
    }
    // Counts commands that have indices, not batches, so comparing it with the draw calls shows
    // how much was merged.
    for (const OverlayCommand& command : list.commands())
        statistics.overlayCommands += command.indexCount > 0;
    if (blend == Unblended) glEnable(GL_BLEND);
    // An additive batch may have left alpha writes off, which would also affect later clears.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

} // namespace ob::gl
