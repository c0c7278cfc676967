// Materials: property names become ids once; each shader kind has a fixed set of properties held in
// fixed slots, so setting a value during play never allocates.
#include "engine/render/Material.h"

#include "engine/core/Log.h"

#include <map>
#include <string>

namespace ob {

namespace {

// std::less<> lets find() take a string_view without building a string. Entries are never erased,
// so an id stays valid for the whole run.
std::map<std::string, int, std::less<>>& propertyNames() {
    static std::map<std::string, int, std::less<>> names;
    return names;
}

// Looks a name up without registering it, so asking about an unknown name uses up no id and
// returns -1.
int findPropertyId(std::string_view name) {
    const auto& names = propertyNames();
    auto it = names.find(name);
    return it == names.end() ? -1 : it->second;
}

struct PropertyDefault {
    int id;
    Vector4 value;
};

// Every kind has "mainColor"; kinds that can glow have "_EmissionColor" (the rings cycle their hue
// through it whether they are lit or additive); the planet adds its restoration "progress".
int defaultsFor(ShaderKind kind, PropertyDefault (&out)[Material::kMaxProperties]) {
    // Counts the slots filled in out. Planet fills the most, three, so kMaxProperties must be at
    // least that; a property added to a kind has to fit as well.
    int count = 0;
    out[count++] = {Material::mainColorId(), {1, 1, 1, 1}};
    switch (kind) {
    case ShaderKind::Lit:
    case ShaderKind::Transparent:
    case ShaderKind::Additive:
    case ShaderKind::Interface:
        out[count++] = {Material::emissionColorId(), {0, 0, 0, 1}};
        break;
    case ShaderKind::Planet:
        out[count++] = {Material::emissionColorId(), {0, 0, 0, 1}};
        out[count++] = {Material::progressId(), {0, 0, 0, 0}};
        break;
    case ShaderKind::Unlit:
    case ShaderKind::Shield:
        break;
    }
    return count;
}

} // namespace

int Material::propertyId(std::string_view name) {
    auto& names = propertyNames();
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    // The number of names so far is the next free id: the first name gets 0, the second 1. It must
    // be read before the insertion.
    const int id = static_cast<int>(names.size());
    names.emplace(std::string(name), id);
    return id;
}

int Material::mainColorId() {
    // The name is looked up on the first call only. Its number depends on which names were
    // registered earlier, so ids must not be hard-coded or saved.
    static const int id = propertyId("mainColor");
    return id;
}

int Material::emissionColorId() {
    static const int id = propertyId("_EmissionColor");
    return id;
}

int Material::progressId() {
    static const int id = propertyId("progress");
    return id;
}

Material::Material(ShaderKind kind) : kind_(kind) {
    PropertyDefault defaults[kMaxProperties];
    propertyCount_ = defaultsFor(kind, defaults);
    // Only the first propertyCount_ slots are filled, and slot() searches no further, so the kind
    // given here settles which properties exist.
    for (int i = 0; i < propertyCount_; ++i)
        properties_[static_cast<std::size_t>(i)] = {defaults[i].id, defaults[i].value};
}

bool Material::transparent() const {
    // True for additive and interface materials too, not just those in the Transparent pass.
    return pass() != RenderPass::Opaque;
}

RenderPass Material::pass() const {
    switch (kind_) {
    case ShaderKind::Lit:
    case ShaderKind::Unlit:
    case ShaderKind::Planet:
        return RenderPass::Opaque;
    case ShaderKind::Transparent:
    case ShaderKind::Shield:
        return RenderPass::Transparent;
    case ShaderKind::Additive:
        return RenderPass::Additive;
    case ShaderKind::Interface:
        return RenderPass::Interface;
    }
    // Reached only by a value outside the listed kinds. Without a default label, compilers can
    // warn when a new kind is not handled above.
    return RenderPass::Opaque;
}

int Material::findProperty(std::string_view name) const {
    const int id = findPropertyId(name);
    // An unknown name arrives as -1, which matches no slot since ids start at 0. A name known only
    // to other kinds also ends as -1.
    return hasProperty(id) ? id : -1;
}

bool Material::hasProperty(int id) const {
    return slot(id) != nullptr;
}

// Gives a pointer into this material's own slots, or null if its kind lacks the property; setters
// write through it.
Material::Property* Material::slot(int id) {
    for (int i = 0; i < propertyCount_; ++i)
        if (properties_[static_cast<std::size_t>(i)].id == id)
            return &properties_[static_cast<std::size_t>(i)];
    return nullptr;
}

const Material::Property* Material::slot(int id) const {
    for (int i = 0; i < propertyCount_; ++i)
        if (properties_[static_cast<std::size_t>(i)].id == id)
            return &properties_[static_cast<std::size_t>(i)];
    return nullptr;
}

void Material::warnMissing(int id) const {
    // Once per material and property: a per-frame setter on the wrong kind must not flood the log.
    const unsigned long long bit = id >= 0 && id < 64 ? 1ull << id : 0;
    // Ids 0 to 63 each have their own bit, so id 3 tests the value 8. Other ids have no bit and
    // are logged on each call.
    if (bit && (warnedMissing_ & bit)) return;
    warnedMissing_ |= bit;
    std::string name = "#" + std::to_string(id);
    // The map is keyed by name, so finding a name from its id takes a full scan, done only when a
    // warning is really logged. An unregistered id keeps its "#" form, such as "#-1".
    for (const auto& [text, known] : propertyNames())
        if (known == id) name = text;
    Log::warning("Material property \"" + name +
                 "\" does not exist on this material's shader; the value is ignored. "
                 "Check it with Material::findProperty before setting it.");
}

void Material::setColor(int id, const Color& color) {
    if (Property* p = slot(id))
        p->value = color.toVector();
    else
        warnMissing(id);
}

Color Material::getColor(int id) const {
    if (const Property* p = slot(id)) return {p->value.x, p->value.y, p->value.z, p->value.w};
    warnMissing(id);
    return Color{0, 0, 0, 0};
}

void Material::setFloat(int id, float value) {
    // Colours and floats share the same four-component slot, so setting a float on a colour
    // property also clears its other three components, alpha included.
    if (Property* p = slot(id))
        p->value = Vector4(value, 0, 0, 0);
    else
        warnMissing(id);
}

float Material::getFloat(int id) const {
    // On a colour property this reads the first component.
    if (const Property* p = slot(id)) return p->value.x;
    warnMissing(id);
    return 0;
}

} // namespace ob
