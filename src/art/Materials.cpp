// Builds materials through the render contract's property ids.
#include "art/Materials.h"

#include "engine/render/Texture.h"

namespace ob::art {

// Makes a new material on each call by choosing a shader kind and then writing just the properties
// that look needs. Nothing is cached, so a change to a returned material reaches only those who
// hold the same pointer, and properties not written keep the values Material starts with.
std::shared_ptr<Material> Materials::lit(const Color& tint, const Color& emission) {
    auto material = std::make_shared<Material>(ShaderKind::Lit);
    material->setColor(Material::mainColorId(), tint);
    material->setColor(Material::emissionColorId(), emission);
    return material;
}

std::shared_ptr<Material> Materials::unlit(const Color& tint) {
    auto material = std::make_shared<Material>(ShaderKind::Unlit);
    material->setColor(Material::mainColorId(), tint);
    return material;
}

std::shared_ptr<Material> Materials::additive(const Color& tint, std::shared_ptr<const Texture> texture) {
    auto material = std::make_shared<Material>(ShaderKind::Additive);
    material->setColor(Material::mainColorId(), tint);
    // Without a texture the setter is not called at all, so the material stays as it was
    // constructed.
    if (texture) material->setTexture(std::move(texture));
    return material;
}

std::shared_ptr<Material> Materials::transparent(const Color& tint, std::shared_ptr<const Texture> texture) {
    auto material = std::make_shared<Material>(ShaderKind::Transparent);
    material->setColor(Material::mainColorId(), tint);
    if (texture) material->setTexture(std::move(texture));
    return material;
}

std::shared_ptr<Material> Materials::shield(const Color& tint) {
    auto material = std::make_shared<Material>(ShaderKind::Shield);
    material->setColor(Material::mainColorId(), tint);
    return material;
}

std::shared_ptr<Material> Materials::planet(float progress) {
    auto material = std::make_shared<Material>(ShaderKind::Planet);
    material->setColor(Material::mainColorId(), Color::white());
    // Progress is passed on unclamped, so the caller keeps it within 0 to 8. The tint is fixed at
    // white.
    material->setFloat(Material::progressId(), progress);
    return material;
}

} // namespace ob::art
