// The mesh passes. Items are kept in the render system's order (pass, queue, material, mesh), so a
// run of equal material and mesh is one glDrawElementsInstanced; only the transparent and
// world-interface passes are re-sorted, by distance, every frame. Lit kinds have one program per
// light set-up, with the light loops unrolled.
#include "engine/render/gl/GlSurfaceRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlFrameStatistics.h"
#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlShaders.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace ob::gl {

namespace {

// Must agree with definesFor: the kinds named here are those that get LIGHTING. For other kinds
// useProgram asks for zero lights, so a change of lights does not build them again.
bool isLit(ShaderKind kind) {
    return kind == ShaderKind::Lit || kind == ShaderKind::Transparent || kind == ShaderKind::Planet;
}

// Each piece ends in a line break because buildProgram appends further defines straight after it.
const char* definesFor(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Lit:
    case ShaderKind::Transparent:
        return "#define LIGHTING\n";
    case ShaderKind::Planet:
        return "#define LIGHTING\n#define PLANET\n";
    case ShaderKind::Shield:
        return "#define SHIELD\n";
    case ShaderKind::Unlit:
    case ShaderKind::Additive:
    case ShaderKind::Interface:
        return "";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

// Kinds that differ only in how they are blended build the same source: they share its programs
// (the driver keeps half a megabyte or more for every program).
ShaderKind sourceOf(ShaderKind kind) {
    // Two kinds may be folded together only while definesFor gives them the same text. Their
    // blending is not lost: drawPass sets it from the pass, not from the program.
    switch (kind) {
    case ShaderKind::Transparent:
        return ShaderKind::Lit;
    case ShaderKind::Additive:
    case ShaderKind::Interface:
        return ShaderKind::Unlit;
    default:
        return kind;
    }
}

// Used for the message of a failed build. useProgram folds kinds before building, so a failure met
// while drawing a Transparent material is reported as Lit.
const char* kindName(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Lit:
        return "Lit";
    case ShaderKind::Unlit:
        return "Unlit";
    case ShaderKind::Planet:
        return "Planet";
    case ShaderKind::Transparent:
        return "Transparent";
    case ShaderKind::Additive:
        return "Additive";
    case ShaderKind::Shield:
        return "Shield";
    case ShaderKind::Interface:
        return "Interface";
    }
    return "?";
}

// The six planes of the view volume, from the rows of the view-projection matrix; a point is
// inside when dot(plane.xyz, p) + plane.w >= 0 for all six.
std::array<Vector4, 6> frustumPlanes(const Matrix4& m) {
    // glm indexes by column first, so a row is gathered across the four columns.
    auto row = [&m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is in view when -w <= x <= w in clip space, and likewise for y and z; each half of
    // that is the last row plus or minus another. For an identity matrix the first plane is (1, 0,
    // 0, 1), that is x >= -1.
    std::array<Vector4, 6> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                  row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // With normals of unit length, the plane equation gives a distance in world units, which
    // prepare compares with a radius.
    for (Vector4& p : planes)
        p /= glm::length(Vector3(p));
    return planes;
}

// With a buffer bound to GL_ARRAY_BUFFER, GL reads the pointer argument of an attribute as a byte
// offset into that buffer.
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

} // namespace

// Makes no GL call; the GL objects come from build, which needs a current context.
GlSurfaceRenderer::GlSurfaceRenderer() {
    items_.reserve(1024);
    instances_.reserve(1024);
}

// The buffer is 0 when build did not get as far as making it. Otherwise its context must be
// current here.
GlSurfaceRenderer::~GlSurfaceRenderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// The context's flavour is stored because programs are also built later, in the middle of a frame.
// The set-up tried here, two directional lights and no point light, is also the one that a scene
// with a single sun uses.
bool GlSurfaceRenderer::build(bool openGlEs, std::string& error) {
    openGlEs_ = openGlEs;
    programs_.reserve(64);
    // One program proves at start-up that this context builds the surface shader; the others wait
    // for their first draw, since each kept program costs the driver half a megabyte or more and
    // a game draws only some of the kinds, texturings and light set-ups.
    if (!buildProgram(ShaderKind::Lit, false, 2, 0, error)) return false;
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

// On success the program joins programs_ and the returned pointer stays good while that vector
// grows, since each program has its own heap allocation. On failure nothing is added, null is
// returned and `error` tells which variant it was.
GlSurfaceRenderer::Program* GlSurfaceRenderer::buildProgram(ShaderKind kind, bool textured,
                                                            int directionalLights, int pointLights,
                                                            std::string& error) {
    auto program = std::make_unique<Program>();
    Program& p = *program;
    p.kind = kind;
    p.textured = textured;
    p.directionalLights = directionalLights;
    p.pointLights = pointLights;
    // Both light counts are written even when 0, because the shader tests them with #if and GLSL
    // does not take an undefined name there as 0. A textured Planet with two suns and one point
    // light gets LIGHTING, PLANET, TEXTURED, DIRECTIONAL_LIGHTS 2 and POINT_LIGHTS 1.
    const std::string defines = std::string(definesFor(kind)) + (textured ? "#define TEXTURED\n" : "") +
                                "#define DIRECTIONAL_LIGHTS " + std::to_string(directionalLights) +
                                "\n#define POINT_LIGHTS " + std::to_string(pointLights) + "\n";
    if (!p.program.build(surfaceVertexShader(), surfaceFragmentShader(), defines, openGlEs_, error)) {
        error = std::string("the ") + (textured ? "textured " : "") + kindName(kind) +
                " shader does not build: " + error;
        return nullptr;
    }
    // Names that a variant leaves out give -1, and setting those later has no effect. For the
    // light arrays, the plain name gives the location of the first element.
    const GlProgram& g = p.program;
    p.viewProjection = g.uniform("uViewProjection");
    p.cameraPosition = g.uniform("uCameraPosition");
    p.ambient = g.uniform("uAmbient");
    p.directionalDirection = g.uniform("uDirectionalDirection");
    p.directionalColor = g.uniform("uDirectionalColor");
    p.pointPosition = g.uniform("uPointPosition");
    p.pointColor = g.uniform("uPointColor");
    p.mainColor = g.uniform("uMainColor");
    p.emission = g.uniform("uEmission");
    p.progress = g.uniform("uProgress");
    p.texture = g.uniform("uTexture");
    p.textureMode = g.uniform("uTextureMode");
    programs_.push_back(std::move(program));
    return programs_.back().get();
}

// Has to run before the frame's drawPass calls, which read the items, pass ranges and instance
// buffer it leaves behind. Items hold plain pointers, so the materials and meshes must outlive
// those passes.
void GlSurfaceRenderer::prepare(const RenderFrame& frame, const Camera& camera,
                                const Matrix4& viewProjection) {
    // A new number makes the per-frame uniforms of every program stale; useProgram sends them
    // again on first use.
    ++frame_;
    viewProjection_ = viewProjection;
    cameraPosition_ = camera.viewPosition();
    ambient_ = Vector3(frame.ambient.r, frame.ambient.g, frame.ambient.b);

    directionalCount_ = pointCount_ = 0;
    if (frame.lights)
        for (const Light* light : *frame.lights) {
            // Both types of light share one limit. Once it is reached the rest of the list is
            // ignored, so the order of the lights decides which count.
            if (directionalCount_ + pointCount_ == kMaxLights) break;
            // Skipped before a slot is taken, so that a dying light does not use up the limit.
            if (light->isBeingDestroyed()) continue;
            const Transform& t = light->transform();
            const Vector3 color = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
            if (light->type == Light::Type::Directional) {
                const auto at = static_cast<std::size_t>(directionalCount_++);
                // The light travels along its forward axis; the shader wants the way towards it.
                directionalDirections_[at] = -math::normalized(t.forward());
                directionalColors_[at] = color;
            } else {
                const auto at = static_cast<std::size_t>(pointCount_++);
                pointPositions_[at] = Vector4(t.position(), light->range);
                pointColors_[at] = color;
            }
        }
    // One sun is drawn by the program for two with a black second light, which adds exactly
    // nothing: the splash and the menu (one sun) then share the lit programs of the game (two).
    if (directionalCount_ == 1) {
        // The direction is never visible under a black light but is kept at unit length. This
        // comes after the loop, so the filler takes no place from a real light; the arrays need
        // room for two directional entries.
        directionalDirections_[1] = Vector3(0, 1, 0);
        directionalColors_[1] = Vector3(0, 0, 0);
        directionalCount_ = 2;
    }

    items_.clear();
    passStart_.fill(0);
    culled_ = 0;
    const std::array<Vector4, 6> planes = frustumPlanes(viewProjection);
    // Counted by the numeric value of the pass. The ranges built from these counts are right only
    // if the renderers arrive ordered by pass, as nothing here groups them.
    std::array<std::size_t, 4> counts{};
    if (frame.renderers)
        for (const MeshRenderer* r : *frame.renderers) {
            const Material* material = r->sharedMaterial();
            const Mesh* mesh = r->mesh.get();
            // Renderers with nothing to draw are left out without being counted as culled.
            if (!material || !mesh || r->isBeingDestroyed() || !mesh->hasTriangles()) continue;
            const Matrix4 model = r->transform().localToWorldMatrix();
            const Bounds& b = mesh->bounds();
            const Vector3 centre = Vector3(model * Vector4(b.center(), 1));
            // The longest axis sets the scale, so for a model without shear the sphere encloses
            // the whole box. A unit cube scaled by (1, 3, 1) gets a radius of 0.5 * 1.73 * 3,
            // about 2.6.
            const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                                          glm::length(Vector3(model[2]))});
            const float radius = 0.5f * glm::length(b.size()) * scale;
            bool visible = true;
            // Being fully behind one plane is enough to reject. A sphere outside near a corner of
            // the view may pass all six tests, which costs a draw but loses nothing visible.
            for (const Vector4& p : planes)
                if (glm::dot(Vector3(p), centre) + p.w < -radius) {
                    visible = false;
                    break;
                }
            if (!visible) {
                ++culled_;
                continue;
            }
            // The squared distance sorts the same way and saves a root.
            const Vector3 toCamera = centre - cameraPosition_;
            items_.push_back({material, mesh, glm::dot(toCamera, toCamera), model});
            ++counts[static_cast<std::size_t>(material->pass())];
        }
    // Pass p covers the items from passStart_[p] up to, not including, passStart_[p + 1]. Counts
    // of 5, 2, 0 and 1 give the starts 0, 5, 7, 7 and 8.
    for (std::size_t p = 0; p < 4; ++p)
        passStart_[p + 1] = passStart_[p] + counts[p];

    // Blended passes need the far surfaces first.
    auto farFirst = [](const Item& a, const Item& b) { return a.distance > b.distance; };
    // Sorting must come before the matrices are laid out below. It can separate items with equal
    // material and mesh, which then need more draws. Additive blending gives the same sum in any
    // order and keeps its longer runs.
    for (RenderPass pass : {RenderPass::Transparent, RenderPass::Interface}) {
        const auto p = static_cast<std::size_t>(pass);
        std::sort(items_.begin() + static_cast<std::ptrdiff_t>(passStart_[p]),
                  items_.begin() + static_cast<std::ptrdiff_t>(passStart_[p + 1]), farFirst);
    }

    // Matrix i belongs to item i; drawPass finds a run's matrices from the index of its first item
    // alone.
    instances_.clear();
    for (const Item& item : items_) {
        // Normals need the inverse transpose; for an affine matrix that is each axis divided by its
        // squared length, which goes into the w of the axis's column (always 0 there).
        Matrix4& m = instances_.emplace_back(item.model);
        for (int axis = 0; axis < 3; ++axis) {
            const float lengthSquared = glm::dot(Vector3(m[axis]), Vector3(m[axis]));
            // An axis of length 2 gets 1 / 4 = 0.25. One scaled to nothing gets 0 instead of a
            // division by zero.
            m[axis].w = lengthSquared > 0 ? 1.f / lengthSquared : 0.f;
        }
    }
    // With no items every pass range is empty and drawPass returns before it touches the buffer.
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances_.size() * sizeof(Matrix4);
    if (bytes > instanceBytes_) {
        // Growing at least twofold keeps reallocations rare: at 64 bytes a matrix, going from 100
        // to 101 instances takes the buffer from 6400 to 12800 bytes. It does not shrink again.
        instanceBytes_ = std::max(bytes, instanceBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphaning lets the driver hand out fresh storage instead of waiting for last frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

// Finds the program for this kind, texturing and the frame's light counts, or builds it at its
// first draw, and leaves it current, which setMaterial relies on. Returns null when the build
// fails.
GlSurfaceRenderer::Program* GlSurfaceRenderer::useProgram(ShaderKind drawn, bool textured) {
    const ShaderKind kind = sourceOf(drawn);
    const int directional = isLit(kind) ? directionalCount_ : 0;
    const int point = isLit(kind) ? pointCount_ : 0;
    Program* found = nullptr;
    for (const auto& p : programs_)
        if (p->kind == kind && p->textured == textured && p->directionalLights == directional &&
            p->pointLights == point) {
            found = p.get();
            break;
        }
    if (!found) {
        std::string error;
        found = buildProgram(kind, textured, directional, point, error);
        if (!found) {
            // One flag serves all variants, so the log gets a single message and not one per
            // frame.
            if (!reportedBuildFailure_)
                Log::error("Surfaces with this light set-up are not drawn: " + error +
                           ". Report it together with the graphics driver in use.");
            reportedBuildFailure_ = true;
            return nullptr;
        }
    }
    Program& p = *found;
    p.program.use();
    // Uniform values stay with their program, so the camera and lights are sent once a frame
    // however often drawPass switches back to it.
    if (p.preparedFrame != frame_) {
        p.preparedFrame = frame_;
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform3fv(p.cameraPosition, 1, glm::value_ptr(cameraPosition_));
        glUniform3fv(p.ambient, 1, glm::value_ptr(ambient_));
        if (p.directionalLights > 0) {
            glUniform3fv(p.directionalDirection, p.directionalLights,
                         glm::value_ptr(directionalDirections_[0]));
            glUniform3fv(p.directionalColor, p.directionalLights, glm::value_ptr(directionalColors_[0]));
        }
        if (p.pointLights > 0) {
            glUniform4fv(p.pointPosition, p.pointLights, glm::value_ptr(pointPositions_[0]));
            glUniform3fv(p.pointColor, p.pointLights, glm::value_ptr(pointColors_[0]));
        }
        // Texture unit 0 is where setMaterial binds.
        glUniform1i(p.texture, 0);
    }
    return found;
}

// The program must already be current, because glUniform calls write to the current program and
// not to the one whose locations are passed.
void GlSurfaceRenderer::setMaterial(Program& p, const Material& material, GlResourceCache& cache) {
    // White leaves the vertex colours unchanged when they are multiplied.
    const Color main = material.hasProperty(Material::mainColorId()) ? material.color() : Color::white();
    glUniform4f(p.mainColor, main.r, main.g, main.b, main.a);
    if (material.hasProperty(Material::emissionColorId())) {
        const Color e = material.getColor(Material::emissionColorId());
        glUniform4f(p.emission, e.r, e.g, e.b, e.a);
    } else {
        // The zero has to be sent, or the glow of the previous material drawn with this program
        // would remain.
        glUniform4f(p.emission, 0, 0, 0, 0);
    }
    if (material.hasProperty(Material::progressId()))
        glUniform1f(p.progress, material.getFloat(Material::progressId()));
    // Mode 0 goes with an untextured program, which does not read it. An R8 texture is coverage
    // for alpha, other formats are colour.
    int mode = 0;
    if (const Texture* texture = material.texture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache.texture(*texture));
        mode = texture->format() == Texture::Format::R8 ? 2 : 1;
    }
    glUniform1i(p.textureMode, mode);
}

// Draws the items of one pass that prepare left, run by run. A run whose mesh has no buffers or
// whose program did not build is passed over without stopping the rest.
void GlSurfaceRenderer::drawPass(RenderPass pass, GlResourceCache& cache, GlFrameStatistics& statistics) {
    const auto p = static_cast<std::size_t>(pass);
    const std::size_t begin = passStart_[p], end = passStart_[p + 1];
    if (begin == end) return;

    // All the state is set anew for each pass, since other renderers share the context:
    // post-processing, for one, leaves depth testing and culling off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    switch (pass) {
    case RenderPass::Opaque:
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        break;
    case RenderPass::Transparent:
    case RenderPass::Interface:
        // Blended surfaces are tested against the depth of opaque ones but write none, so they do
        // not hide one another.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up: 0.5 laid over 0.5 gives 0.5 + 0.5
        // * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case RenderPass::Additive:
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        // The colour is weighted by its alpha and added, while the alpha already in the target
        // stays as it is.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }

    // Null matches no item's material, so the first run sets up its program. Later runs that
    // change just the mesh skip that work, or stay undrawn if the program failed.
    const Material* currentMaterial = nullptr;
    Program* program = nullptr;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (std::size_t i = begin; i < end;) {
        const Item& first = items_[i];
        std::size_t j = i + 1;
        // Only neighbours are merged: materials A, A, B, A on one mesh make three draws.
        while (j < end && items_[j].material == first.material && items_[j].mesh == first.mesh)
            ++j;

        // This may upload the mesh, and the pointer holds until the next call, so it is fetched
        // again for each run.
        const GlResourceCache::MeshBuffers* buffers = cache.mesh(*first.mesh);
        if (first.material != currentMaterial) {
            program = useProgram(first.material->kind(), first.material->texture() != nullptr);
            if (program) setMaterial(*program, *first.material, cache);
            currentMaterial = first.material;
        }
        if (buffers && program) {
            glBindVertexArray(buffers->vertexArray);
            // An attribute pointer records the buffer bound at the time of the call, and an upload
            // in the cache may have bound another one.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            // The attributes are moved to the run's first matrix because OpenGL ES 3.0 has no draw
            // call with a base instance. A run that starts at item 10 has its columns at bytes
            // 640, 656, 672 and 688.
            const std::size_t offset = i * sizeof(Matrix4);
            for (GLuint column = 0; column < 4; ++column)
                glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                                      byteOffset(offset + column * sizeof(Vector4)));
            const auto count = static_cast<GLsizei>(j - i);
            // The null pointer means offset 0 in the index buffer that belongs to the bound vertex
            // array.
            glDrawElementsInstanced(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr, count);
            ++statistics.drawCalls;
            statistics.meshInstances += count;
            statistics.triangles += static_cast<long>(buffers->indexCount / 3) * count;
        }
        i = j;
    }
    // Left bound, the mesh's vertex array would take up any index buffer that is bound later.
    glBindVertexArray(0);
    // Clearing the depth buffer obeys this mask too, so writes must be on again after a blended
    // pass.
    glDepthMask(GL_TRUE);
}

} // namespace ob::gl
