#include "support/GameWorld.h"

#include "app/EngineSystems.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "platform/language/SystemLanguage.h"
#include "platform/prefs/Preferences.h"

namespace ob::test {

GameWorld::GameWorld(std::uint64_t seed) : TestWorld(seed) {
    Preferences::setStore(&preferences_);
    SystemLanguage::setOverride(Language::English);
    Screen::setSize(1280, 720);
    Input::reset();
    Resources::clearCache();
    systems_ = std::make_unique<app::EngineSystems>(engine(), AudioSystem::Backend::Silent);
}

GameWorld::~GameWorld() {
    systems_.reset();
    Input::reset();
    SystemLanguage::setOverride(std::nullopt);
    Preferences::setStore(nullptr);
}

void GameWorld::holdKey(Key key, bool down) { Input::setKey(key, down); }

void GameWorld::tap(const Vector2& screenPoint, int fingerId) {
    Input::pressTouch(fingerId, screenPoint);
    frames(1);
    Input::releaseTouch(fingerId);
    frames(1);
}

} // namespace ob::test
