// A mesh renderer registers with the render system while live; a change of material re-sorts the
// draw order once.
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderSystem.h"

namespace ob {

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownsMaterial_ = false;
    if (RenderSystem* system = RenderSystem::instance()) system->markRenderersChanged();
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                          : std::make_shared<Material>(ShaderKind::Lit);
        ownsMaterial_ = true;
        if (RenderSystem* system = RenderSystem::instance()) system->markRenderersChanged();
    }
    return *sharedMaterial_;
}

void MeshRenderer::onEnable() {
    if (RenderSystem* system = RenderSystem::instance()) system->addRenderer(*this);
}

void MeshRenderer::onDisable() {
    if (RenderSystem* system = RenderSystem::instance()) system->removeRenderer(*this);
}

} // namespace ob
