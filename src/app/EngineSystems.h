// Every system that takes part in the engine's frame, added in the order the frame needs:
// the interface fills the overlay before the renderer draws it, and input ages last.
#pragma once

#include "app/ScreenWakeKeeper.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/notifications/NotificationPoller.h"
#include "platform/prefs/PreferenceCommitter.h"

namespace ob {
class Engine;
}

namespace ob::app {

class EngineSystems {
public:
    EngineSystems(Engine& engine, AudioSystem::Backend audioBackend);
    // Unloads the engine's scene first, so components leave the systems while they exist.
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    NotificationPoller notifications;
    UiSystem ui;
    PhysicsWorld physics;
    AudioSystem audio;
    RenderSystem render;
    PreferenceCommitter preferences;
    InputSystem input;
    ScreenWakeKeeper wake;

private:
    Engine& engine_;
};

} // namespace ob::app
