// Every mesh of the catalogue is held to the same rules: valid, closed and outward (nothing shows
// a hole or an inside-out facet under back-face culling), flat-shaded, within its triangle budget
// and the same every time it is built from the same seed.
#include "art/Catalogue.h"
#include "art/MeshChecks.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <string>

namespace ob::art {

// Names instead of bytes in failure messages.
static void PrintTo(const MeshEntry& entry, std::ostream* out) {
    *out << entry.name;
}

namespace {

class MeshCatalogueTest : public ::testing::TestWithParam<MeshEntry> {};

TEST_P(MeshCatalogueTest, IsValidClosedAndFacingOutwards) {
    const auto mesh = GetParam().mesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(test::validityProblem(*mesh), "");
    EXPECT_EQ(test::windingProblem(*mesh), "");
    EXPECT_EQ(test::openEdges(*mesh), 0);
    EXPECT_GT(test::signedVolume(*mesh), 0);
}

TEST_P(MeshCatalogueTest, KeepsItsTriangleBudget) {
    const MeshEntry& entry = GetParam();
    const auto triangles = static_cast<int>(entry.mesh()->triangleCount());
    EXPECT_GE(triangles, entry.minTriangles);
    EXPECT_LE(triangles, entry.maxTriangles);
}

TEST_P(MeshCatalogueTest, IsTheSameForTheSameSeed) {
    const MeshEntry& entry = GetParam();
    for (std::uint32_t seed : {0u, 7u}) {
        const auto first = entry.build(seed);
        const auto second = entry.build(seed);
        ASSERT_EQ(first->vertices().size(), second->vertices().size());
        for (std::size_t i = 0; i < first->vertices().size(); ++i) {
            const Vertex &a = first->vertices()[i], &b = second->vertices()[i];
            ASSERT_EQ(a.position, b.position) << "vertex " << i;
            ASSERT_EQ(a.color, b.color) << "vertex " << i;
            ASSERT_EQ(a.uv, b.uv) << "vertex " << i;
        }
        EXPECT_EQ(first->indices(), second->indices());
    }
    EXPECT_EQ(entry.mesh(), entry.mesh()) << "the shared mesh is made once";
}

TEST_P(MeshCatalogueTest, HasAMaterial) {
    const auto material = GetParam().material();
    ASSERT_TRUE(material);
    // Shared materials batch; only a planet needs its own, for its own progress.
    if (GetParam().family == "Planet")
        EXPECT_NE(material, GetParam().material());
    else
        EXPECT_EQ(material, GetParam().material());
}

std::string entryName(const ::testing::TestParamInfo<MeshEntry>& info) {
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MeshCatalogueTest, ::testing::ValuesIn(Catalogue::meshes()), entryName);

TEST(MeshCatalogueSeedTest, SeedsVaryTheSeededFamilies) {
    int seeded = 0;
    for (const MeshEntry& entry : Catalogue::meshes()) {
        if (!entry.seeded) continue;
        ++seeded;
        const auto a = entry.build(1), b = entry.build(2);
        bool differs = a->vertices().size() != b->vertices().size();
        for (std::size_t i = 0; !differs && i < a->vertices().size(); ++i)
            differs = a->vertices()[i].position != b->vertices()[i].position ||
                      a->vertices()[i].color != b->vertices()[i].color;
        EXPECT_TRUE(differs) << entry.name;
    }
    EXPECT_GT(seeded, 0);
}

} // namespace
} // namespace ob::art
