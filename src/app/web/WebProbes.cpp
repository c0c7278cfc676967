// Read-only questions the page can ask the running game, in the page's own terms (CSS pixels,
// origin top-left): where a named interface element is, where the ship is, what is saved. The
// browser test drives the game by touch through these; they are also handy in the console.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "platform/language/SystemLanguage.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Preferences.h"

#include <cstdio>
#include <emscripten.h>
#include <string>

namespace {

ob::Scene* scene() {
    ob::Engine* engine = ob::Engine::current();
    return engine ? engine->activeScene() : nullptr;
}

std::string answer;

} // namespace

// "x y width height shown" of the element named `name` in CSS pixels, or "" when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ob_probe_element(const char* name) {
    answer.clear();
    ob::Scene* active = scene();
    ob::GameObject* object = active ? active->find(name) : nullptr;
    const ob::UiRect* rect = object ? object->getComponent<ob::UiRect>() : nullptr;
    if (!rect) return answer.c_str();
    const ob::Rect r = rect->screenRect();
    const float density = ob::Screen::pixelDensity() > 0 ? ob::Screen::pixelDensity() : 1;
    const float top = static_cast<float>(ob::Screen::height()) - r.y - r.height;
    char text[128];
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f %d", r.x / density, top / density,
                  r.width / density, r.height / density, object->activeInHierarchy() ? 1 : 0);
    answer = text;
    return answer.c_str();
}

// The height of the object tagged "Player" (the ship), or a huge negative number without one.
extern "C" EMSCRIPTEN_KEEPALIVE double ob_probe_player_height() {
    ob::Scene* active = scene();
    ob::GameObject* player = active ? active->findWithTag("Player") : nullptr;
    return player ? player->transform().position().y : -1e30;
}

// A saved integer, or `fallback` when it was never saved.
extern "C" EMSCRIPTEN_KEEPALIVE int ob_probe_saved_int(const char* key, int fallback) {
    return ob::Preferences::store().getInt(key, fallback);
}

// The name of the scene that runs now.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ob_probe_scene() {
    ob::Scene* active = scene();
    answer = active ? active->name() : "";
    return answer.c_str();
}

// The language the game shows its texts in ("en", "fr", ...; "" for none of its eight).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ob_probe_language() {
    answer = ob::SystemLanguage::code(ob::SystemLanguage::current());
    return answer.c_str();
}

// Frames the engine has run since the page started.
extern "C" EMSCRIPTEN_KEEPALIVE double ob_probe_frames() {
    return static_cast<double>(ob::Time::frameCount());
}

// The share of the screen's pixels, along each axis, the 3D scene is drawn with now.
extern "C" EMSCRIPTEN_KEEPALIVE double ob_probe_scene_scale() {
    const ob::RenderSystem* render = ob::RenderSystem::instance();
    return render ? render->sceneScale() : 1;
}

// 1 when the automatic scale can go no lower: the smallest step, or fewer pixels stopped helping.
extern "C" EMSCRIPTEN_KEEPALIVE int ob_probe_scene_scale_lowest() {
    const ob::RenderSystem* render = ob::RenderSystem::instance();
    return render && render->sceneScaleSetting() == ob::RenderSystem::kAutomaticSceneScale &&
           render->automaticScale().atLowest();
}
