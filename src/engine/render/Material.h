// How a surface is shaded: a shader kind and its named colour and float properties.
// Property names are turned into ids once (Material::propertyId) and looked up by id afterwards.
// Properties per kind: every kind has "mainColor" (white); Lit, Planet, Transparent, Additive and
// Interface have "_EmissionColor" (black); Planet also has "progress" (0). Setting a property the
// kind lacks is ignored with one warning.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <string_view>

namespace ob {

class Texture;

enum class ShaderKind {
    Lit, // diffuse lighting from the scene's lights, vertex colour x "mainColor", plus "_EmissionColor"
    Unlit, // vertex colour x "mainColor", no lighting
    Planet, // lit; "progress" 0..8 blends the surface from barren to green
    Transparent, // lit, alpha-blended, drawn after opaque objects; "mainColor".a is the opacity
    Additive, // unlit, added onto the frame (glows, flames, beams)
    Shield, // fresnel shell tinted by "mainColor", alpha-blended
    Interface, // screen and world interface: texture x vertex colour x "mainColor"
};

// The pass a material is drawn in, in drawing order.
enum class RenderPass {
    Opaque, // Lit, Unlit, Planet: depth-written
    Transparent, // Transparent, Shield: back to front, alpha-blended
    Additive, // added onto the frame, not depth-written
    Interface, // world-space interface: alpha-blended, depth-tested, not depth-written
};

class Material {
public:
    static constexpr int kMaxProperties = 8;

    // The id of a property name; the same name always gives the same id.
    static int propertyId(std::string_view name);
    static int mainColorId();
    static int emissionColorId();
    static int progressId();

    explicit Material(ShaderKind kind);

    ShaderKind kind() const { return kind_; }
    // Drawn after the opaque pass (every pass but RenderPass::Opaque).
    bool transparent() const;
    RenderPass pass() const;

    // The id of the named property if this material's shader has it, otherwise -1.
    int findProperty(std::string_view name) const;
    bool hasProperty(int id) const;

    void setColor(int id, const Color& color);
    Color getColor(int id) const;
    void setFloat(int id, float value);
    float getFloat(int id) const;

    // Shorthands for "mainColor".
    void setColor(const Color& color) { setColor(mainColorId(), color); }
    Color color() const { return getColor(mainColorId()); }

    const Texture* texture() const { return texture_.get(); }
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

    // Draw order inside a pass; equal materials are batched together.
    int renderQueue = 0;

private:
    struct Property {
        int id = -1;
        Vector4 value{0, 0, 0, 0};
    };
    Property* slot(int id);
    const Property* slot(int id) const;
    void warnMissing(int id) const;

    ShaderKind kind_;
    std::array<Property, kMaxProperties> properties_{};
    int propertyCount_ = 0;
    std::shared_ptr<const Texture> texture_;
    mutable unsigned long long warnedMissing_ = 0;
};

} // namespace ob
