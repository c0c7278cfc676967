// Material properties per shader kind, and the per-renderer copy that material() makes.
#include "engine/render/Material.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TestMeshes.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace ob {
namespace {

// One row of the table. A false emission or progress means the kind must lack that property, so
// looking it up has to give -1 instead of an id.
struct KindCase {
    ShaderKind kind;
    const char* name;
    bool emission;
    bool progress;
    RenderPass pass;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// KindCase. Without it a failure would print the row's raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

class MaterialKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(MaterialKind, HasItsKindsPropertiesWithDefaults) {
    const KindCase& c = GetParam();
    Material m(c.kind);
    EXPECT_EQ(m.findProperty("mainColor"), Material::mainColorId());
    EXPECT_EQ(m.color(), Color::white());
    // A kind that has the property must report the same id as the static accessor. Planet expects
    // emissionColorId() here, while Unlit expects -1.
    EXPECT_EQ(m.findProperty("_EmissionColor"), c.emission ? Material::emissionColorId() : -1);
    EXPECT_EQ(m.findProperty("progress"), c.progress ? Material::progressId() : -1);
    EXPECT_EQ(m.findProperty("noSuchProperty"), -1);
    // Defaults are read only where the row says the property exists, so this test never reads a
    // missing one.
    if (c.emission) {
        EXPECT_EQ(m.getColor(Material::emissionColorId()), Color::black());
    }
    if (c.progress) {
        EXPECT_EQ(m.getFloat(Material::progressId()), 0);
    }
    EXPECT_EQ(m.pass(), c.pass);
    // Every pass except Opaque counts as transparent, so Additive and Interface rows expect true
    // as well.
    EXPECT_EQ(m.transparent(), c.pass != RenderPass::Opaque);
}

// The last argument turns each name into a test name suffix, so names must be unique and made of
// letters and digits. Shield shares the Transparent pass, which is why the suffix comes from the
// kind's name and not its pass.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, MaterialKind,
    ::testing::Values(KindCase{ShaderKind::Lit, "Lit", true, false, RenderPass::Opaque},
                      KindCase{ShaderKind::Unlit, "Unlit", false, false, RenderPass::Opaque},
                      KindCase{ShaderKind::Planet, "Planet", true, true, RenderPass::Opaque},
                      KindCase{ShaderKind::Transparent, "Transparent", true, false, RenderPass::Transparent},
                      KindCase{ShaderKind::Additive, "Additive", true, false, RenderPass::Additive},
                      KindCase{ShaderKind::Shield, "Shield", false, false, RenderPass::Transparent},
                      KindCase{ShaderKind::Interface, "Interface", true, false, RenderPass::Interface}),
    [](const ::testing::TestParamInfo<KindCase>& kind) { return std::string(kind.param.name); });

TEST(MaterialTest, PropertyIdsAreStablePerName) {
    // Ids belong to names, not to a material: this one is obtained before any Material exists in
    // the test, and asking again must return the same number.
    const int custom = Material::propertyId("_CustomValue");
    EXPECT_EQ(Material::propertyId("_CustomValue"), custom);
    EXPECT_EQ(Material::propertyId("mainColor"), Material::mainColorId());
    EXPECT_EQ(Material::propertyId("_EmissionColor"), Material::emissionColorId());
    EXPECT_EQ(Material::propertyId("progress"), Material::progressId());
    EXPECT_NE(custom, Material::mainColorId());
    EXPECT_NE(Material::emissionColorId(), Material::progressId());
}

TEST(MaterialTest, ValuesRoundTripByIdAndMissingPropertiesAreIgnoredWithOneWarning) {
    test::TestWorld world;
    Material planet(ShaderKind::Planet);
    const int emission = planet.findProperty("_EmissionColor");
    planet.setColor(emission, {2, 0.5f, 0, 1});
    planet.setFloat(Material::progressId(), 6.5f);
    // Without an id, setColor writes the main colour, so the emission value set above must survive
    // it.
    planet.setColor({0.2f, 0.3f, 0.4f, 0.5f});
    EXPECT_EQ(planet.getColor(emission), Color(2, 0.5f, 0, 1)) << "colours above 1 are kept for the shader";
    EXPECT_EQ(planet.getFloat(Material::progressId()), 6.5f);
    EXPECT_EQ(planet.color(), Color(0.2f, 0.3f, 0.4f, 0.5f));

    Material shield(ShaderKind::Shield);
    // Three writes to the same missing property must log one warning in total, not three. The
    // count covers the whole test, so the planet writes above must log none.
    for (int i = 0; i < 3; ++i)
        shield.setColor(Material::emissionColorId(), Color::white());
    EXPECT_FALSE(shield.hasProperty(Material::emissionColorId()));
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 1);
    EXPECT_EQ(shield.color(), Color::white());
}

TEST(MaterialTest, CopiesAreIndependent) {
    Material a(ShaderKind::Lit);
    // Set before the copy so that b must inherit 3, while the colour is changed after it and must
    // stay in b alone.
    a.renderQueue = 3;
    Material b = a;
    b.setColor(Color{1, 0, 0, 1});
    EXPECT_EQ(a.color(), Color::white());
    EXPECT_EQ(b.renderQueue, 3);
}

// Puts two renderers on one green material, so a test can change one and check that the other is
// unaffected.
class MeshRendererMaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared = std::make_shared<Material>(ShaderKind::Lit);
        shared->setColor({0, 1, 0, 1});
        world.load([this](Scene& s) {
            first = &s.createObject("first").addComponent<MeshRenderer>(test::quadMesh(1), shared);
            second = &s.createObject("second").addComponent<MeshRenderer>(test::quadMesh(1), shared);
        });
    }
    test::TestWorld world;
    std::shared_ptr<Material> shared;
    // Non-owning pointers to components created in the scene, filled by the load callback in
    // SetUp.
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
};

TEST_F(MeshRendererMaterialTest, MaterialIsAPerRendererCopyMadeOnFirstUse) {
    // These checks must come before the first material() call, because that call replaces what
    // first's sharedMaterial() returns.
    EXPECT_EQ(first->sharedMaterial(), shared.get());
    EXPECT_EQ(second->sharedMaterial(), shared.get());
    EXPECT_FALSE(first->hasOwnMaterial());

    Material& own = first->material();
    EXPECT_TRUE(first->hasOwnMaterial());
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(own.color(), Color(0, 1, 0, 1)) << "the copy starts from the shared values";
    EXPECT_EQ(&first->material(), &own) << "made once";
    EXPECT_EQ(first->sharedMaterial(), &own) << "the renderer now draws with its copy";

    // Turning the copy red must leave both the original and second green.
    own.setColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(second->sharedMaterial()->color(), Color(0, 1, 0, 1));

    // Assigning a shared material drops the renderer's own copy, so the colour reads green again,
    // not red. The reference own should not be used after this, as the test holds nothing that
    // keeps the copy alive.
    first->setSharedMaterial(shared);
    EXPECT_FALSE(first->hasOwnMaterial());
    EXPECT_EQ(first->sharedMaterial()->color(), Color(0, 1, 0, 1));
}

} // namespace
} // namespace ob
