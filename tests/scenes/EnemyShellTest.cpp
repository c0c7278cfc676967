// Each enemy kind's shield has its own shape, and each shape holds the whole sleeping ship: no
// pincer or pod pokes through its shell, where the game places both.
#include "art/EnemyArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyShield.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace ob::scenes {
namespace {

using game::Enemy;
using Kind = Enemy::EnemyType;

// How far from `origin` along `direction` (unit length) the ray leaves the mesh for the last time.
// Every shell is star-shaped about its centre, so that is its surface in that direction.
float lastExit(const std::vector<std::array<Vector3, 3>>& facets, const Vector3& origin,
               const Vector3& direction) {
    float farthest = 0;
    for (const auto& [a, b, c] : facets) {
        // Moeller and Trumbore.
        const Vector3 ab = b - a, ac = c - a;
        const Vector3 p = glm::cross(direction, ac);
        const float det = glm::dot(ab, p);
        if (std::abs(det) < 1e-9f) continue;
        const Vector3 s = origin - a;
        const float u = glm::dot(s, p) / det;
        const Vector3 q = glm::cross(s, ab);
        const float v = glm::dot(direction, q) / det;
        if (u < 0 || v < 0 || u + v > 1) continue;
        farthest = std::max(farthest, glm::dot(ac, q) / det);
    }
    return farthest;
}

// Facets of a renderer's mesh (built afresh, the drawn one may have let its vertices go) in the world.
std::vector<std::array<Vector3, 3>> worldFacets(const MeshRenderer& renderer, const Mesh& mesh) {
    const Matrix4 place = renderer.transform().localToWorldMatrix();
    std::vector<std::array<Vector3, 3>> facets;
    const auto& v = mesh.vertices();
    const auto& index = mesh.indices();
    auto at = [&](std::uint32_t i) { return Vector3(place * Vector4(v[i].position, 1)); };
    for (std::size_t i = 0; i + 2 < index.size(); i += 3)
        facets.push_back({at(index[i]), at(index[i + 1]), at(index[i + 2])});
    return facets;
}

TEST(EnemyShellTest, EveryKindHasItsOwnShellAndItHoldsTheWholeShip) {
    test::GameWorld world;
    world.loadGame();
    world.frames(1);
    std::set<const Mesh*> shapes;
    for (Kind kind : {Kind::teleporter, Kind::shielder, Kind::exploder, Kind::runner, Kind::generic}) {
        GameObject* object =
            game::ObjectPooler::Instance->spawnFromPool(game::poolTags::Enemy, {30, 112, 0}, {});
        ASSERT_NE(object, nullptr);
        Enemy& enemy = *object->getComponent<Enemy>();
        enemy.setEnemyType(kind);
        const auto* shell = enemy.shield()->gameObject().getComponent<MeshRenderer>();
        ASSERT_NE(shell, nullptr);
        shapes.insert(shell->mesh.get());

        art::EnemyShell look = art::EnemyShell::Bubble;
        for (art::EnemyShell candidate : art::EnemyArt::shells())
            if (art::EnemyArt::mesh(candidate) == shell->mesh) look = candidate;
        const auto facets = worldFacets(*shell, *art::EnemyArt::build(look));
        const Vector3 centre = shell->transform().position();
        std::vector<MeshRenderer*> parts;
        object->getComponentsInChildren<MeshRenderer>(parts);
        for (const MeshRenderer* part : parts) {
            if (part == shell) continue;
            art::EnemyPart piece = art::EnemyPart::Body;
            for (art::EnemyPart candidate : art::EnemyArt::parts())
                if (art::EnemyArt::mesh(candidate) == part->mesh) piece = candidate;
            for (const auto& facet : worldFacets(*part, *art::EnemyArt::build(piece)))
                for (const Vector3& corner : facet) {
                    const Vector3 out = corner - centre;
                    const float reach = glm::length(out);
                    EXPECT_LT(reach, lastExit(facets, centre, out / reach))
                        << art::EnemyArt::name(piece) << " pokes out of the " << art::EnemyArt::name(look);
                }
        }
        enemy.dieNoReward();
    }
    EXPECT_EQ(shapes.size(), 5u) << "kinds share a shape";
}

} // namespace
} // namespace ob::scenes
