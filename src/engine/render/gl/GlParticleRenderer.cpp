// Particle quads: the corners are one static strip, the particles an instance stream uploaded once
// per frame. Additive materials add light; every other material blends by alpha.
#include "engine/render/gl/GlParticleRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Flashes.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlFrameStatistics.h"
#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlShaders.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace ob::gl {

namespace {
// Draws particle systems as camera-facing instanced quads, one draw per run of neighbouring
// systems that share a material. draw() gathers the live particles of the given systems into one
// array, uploads it whole, then for each run sets the material's colours, texture and blending and
// points the instance attributes at the run's part of the buffer. build() must succeed first; it
// leaves those attributes without pointers for draw() to set. Nothing is sorted here: particles
// are drawn in the order of the list.
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}
} // namespace

GlParticleRenderer::GlParticleRenderer() {
    instances_.reserve(2048);
    runs_.reserve(64);
}

// Needs the GL context current; zero names mean build() did not get as far as making them.
GlParticleRenderer::~GlParticleRenderer() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (cornerBuffer_) glDeleteBuffers(1, &cornerBuffer_);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool GlParticleRenderer::build(bool openGlEs, std::string& error) {
    if (!program_.build(particleVertexShader(), particleFragmentShader(), "", openGlEs, error)) {
        error = "the particle shader does not build: " + error;
        return false;
    }
    viewProjection_ = program_.uniform("uViewProjection");
    cameraRight_ = program_.uniform("uCameraRight");
    cameraUp_ = program_.uniform("uCameraUp");
    mainColor_ = program_.uniform("uMainColor");
    emission_ = program_.uniform("uEmission");
    texture_ = program_.uniform("uTexture");
    textureMode_ = program_.uniform("uTextureMode");

    // A unit square around the origin in strip order: bottom left, bottom right, top left, top
    // right. The strip's two triangles share the middle two corners.
    static const float kCorners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(1);
    // A divisor of 1 moves the attribute on once per particle, while attribute 0 keeps the default
    // 0 and moves on with each corner.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return true;
}

void GlParticleRenderer::draw(const std::vector<ParticleSystem*>& systems, const Camera& camera,
                              const Matrix4& viewProjection, GlResourceCache& cache,
                              GlFrameStatistics& statistics) {
    instances_.clear();
    runs_.clear();
    for (const ParticleSystem* system : systems) {
        // Skipping empty systems here also means no run ends up with a count of zero.
        if (system->isBeingDestroyed() || system->particles().empty()) continue;
        // Only neighbours merge, which keeps the list's order: materials A, A, B, A make three
        // runs.
        if (runs_.empty() || runs_.back().system->material != system->material)
            runs_.push_back({system, instances_.size(), 0});
        for (const Particle& p : system->particles())
            instances_.push_back({Vector4(p.position, p.size), p.color.toVector()});
        // Measured from the run's start, so it covers every system merged so far. Systems of 100
        // and 50 particles with one material give first 0 and count 150, and the next run starts
        // at 150.
        runs_.back().count = instances_.size() - runs_.back().first;
    }
    // Returns before any GL state is touched.
    if (instances_.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances_.size() * sizeof(Instance);
    instanceBytes_ = std::max(instanceBytes_, bytes);
    // Fresh storage at the largest size so far, so the upload need not wait for draws still using
    // the previous contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());

    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The camera's right and up axes in the world are the same for every quad, so they are worked
    // out once and sent as uniforms.
    const Quaternion rotation = camera.viewRotation();
    const Vector3 right = rotation * math::kRight, up = rotation * math::kUp;
    glUniform3fv(cameraRight_, 1, glm::value_ptr(right));
    glUniform3fv(cameraUp_, 1, glm::value_ptr(up));
    glUniform1i(texture_, 0);

    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by nearer solid surfaces but write no depth, or overlapping quads would
    // cut holes in each other.
    glDepthMask(GL_FALSE);
    // Without culling, the winding of the strip need not match glFrontFace.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vertexArray_);
    for (const Run& run : runs_) {
        // All systems in a run share this material. It may be null: the particles are then white,
        // without emission or texture, and blended by alpha.
        const Material* material = run.system->material.get();
        Color main = Color::white();
        Color emission{0, 0, 0, 0};
        int mode = 0;
        bool additive = false;
        if (material) {
            main = material->color();
            if (material->hasProperty(Material::emissionColorId()))
                emission = material->getColor(Material::emissionColorId());
            additive = material->kind() == ShaderKind::Additive;
            if (const Texture* texture = material->texture()) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, cache.texture(*texture));
                // The shader's texture mode: 0 for none, 1 for a colour texture, 2 for a
                // single-channel one.
                mode = texture->format() == Texture::Format::R8 ? 2 : 1;
            }
        }
        if (additive) {
            // Glowing bursts are the flashes of the game: they follow the player's flash strength.
            const float strength = Flashes::strength();
            // Only the colour is scaled, as the blending below multiplies it by the source alpha
            // anyway. At strength 0.5 a colour of (1, 0.8, 0.4, 1) becomes (0.5, 0.4, 0.2, 1).
            main = {main.r * strength, main.g * strength, main.b * strength, main.a};
            emission = {emission.r * strength, emission.g * strength, emission.b * strength, emission.a};
            // The alpha factors zero and one leave the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            // Alpha has its own factors so that coverage adds up properly: 0.5 over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75. Using the source alpha as its factor would count it twice.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        glUniform4f(mainColor_, main.r, main.g, main.b, main.a);
        glUniform4f(emission_, emission.r, emission.g, emission.b, emission.a);
        glUniform1i(textureMode_, mode);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // glDrawArraysInstanced has no first-instance argument, so a run is chosen by moving the
        // attribute pointers to its first particle. The instance buffer must be bound when they
        // are set.
        const std::size_t offset = run.first * sizeof(Instance);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), byteOffset(offset));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              byteOffset(offset + sizeof(Vector4)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(run.count));
        ++statistics.drawCalls;
        statistics.particles += static_cast<int>(run.count);
    }
    glBindVertexArray(0);
    // Depth writes go back on for whatever is drawn next; a depth clear would also do nothing
    // without them.
    glDepthMask(GL_TRUE);
}

} // namespace ob::gl
