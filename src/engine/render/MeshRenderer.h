// Draws a mesh with a material at its object's placement while enabled and active.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace ob {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> meshToDraw, std::shared_ptr<Material> material)
        : mesh(std::move(meshToDraw)), sharedMaterial_(std::move(material)) {}

    std::shared_ptr<const Mesh> mesh;

    const Material* sharedMaterial() const { return sharedMaterial_.get(); }
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first use; changes to it show on this
    // renderer only.
    Material& material();
    bool hasOwnMaterial() const { return ownsMaterial_; }

    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

} // namespace ob
