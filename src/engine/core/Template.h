// A template is a named factory that builds an object hierarchy with the designer's values.
// Copying a template (Scene::instantiate) calls it; the copy is named after it plus "(Clone)".
#pragma once

#include <functional>
#include <string>

namespace ob {

class GameObject;
class Scene;

class Template {
public:
    using Builder = std::function<GameObject&(Scene&)>;

    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    // Builds the hierarchy in `scene` and returns its root; used by Scene::instantiate.
    GameObject& build(Scene& scene) const { return builder_(scene); }

private:
    std::string name_;
    Builder builder_;
};

} // namespace ob
