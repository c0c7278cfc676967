// The ship's facets lit by the facet rasteriser, then the shell's front facets laid over them with
// the shield shader's rim-bright, see-through shading.
#include "art/EnemyPortrait.h"

#include "art/FacetRasterizer.h"
#include "art/MadeOnce.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace ob::art {

namespace {

// Fresnel as the shield shader has it: brighter and more opaque towards the rim, its colour
// saturated as the screen saturates it.
Color shellShade(const Color& tint, const Vector3& normal) {
    float fresnel = 1 - std::abs(normal.z);
    fresnel *= fresnel;
    const float glow = 0.5f + 1.5f * fresnel;
    return {std::min(tint.r * glow, 1.f), std::min(tint.g * glow, 1.f), std::min(tint.b * glow, 1.f),
            std::clamp(0.15f + 0.85f * fresnel, 0.f, 1.f)};
}

} // namespace

std::shared_ptr<Texture> EnemyPortrait::build(EnemyShell shell, const Color& tint,
                                              const EnemyPortraitView& view, int size) {
    // The picture's space: the camera's direction of view along +z, the shell's up kept up, the
    // shell's outline in the middle.
    const Quaternion toView = glm::inverse(math::lookRotation(view.looking));
    const std::shared_ptr<Mesh> outline = EnemyArt::build(shell);
    Vector2 low(1e9f), high(-1e9f);
    for (const Vertex& v : outline->vertices()) {
        const Vector2 p(toView * v.position);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    FacetRasterizer raster(size, (low + high) * 0.5f,
                           std::max(high.x - low.x, high.y - low.y) * 0.5f * kMargin);
    raster.setLighting(0.35f, 0.85f);

    // The ship: its hull, pods and rotor where they sleep.
    const Quaternion ship = toView * view.shipToShell;
    const EnemyMounts mounts = EnemyArt::mounts();
    const std::pair<EnemyPart, Vector3> parts[] = {{EnemyPart::Body, {0, 0, 0}},
                                                   {EnemyPart::PropulsorLeft, mounts.propulsorLeftAsleep},
                                                   {EnemyPart::PropulsorRight, mounts.propulsorRightAsleep},
                                                   {EnemyPart::Weapon, mounts.weaponAsleep}};
    for (const auto& [part, at] : parts)
        raster.draw(*EnemyArt::build(part), {ship, ship * at, 1});
    raster.drawOver(*outline, {toView, {0, 0, 0}, 1},
                    [&tint](const Vector3& normal) { return shellShade(tint, normal); });
    return std::make_shared<Texture>(size, size, Texture::Format::Rgba8, raster.bytes());
}

std::shared_ptr<const Sprite> EnemyPortrait::sprite(EnemyShell shell, const Color& tint,
                                                    const EnemyPortraitView& view) {
    static std::map<std::tuple<int, float, float, float>, std::shared_ptr<const Sprite>> cache;
    auto& slot = cache[{static_cast<int>(shell), tint.r, tint.g, tint.b}];
    if (!slot) slot = std::make_shared<Sprite>(madeOnce(build(shell, tint, view)));
    return slot;
}

} // namespace ob::art
