#include "app/EngineSystems.h"

#include "app/MissingAssets.h"
#include "engine/core/Engine.h"

namespace ob::app {

EngineSystems::EngineSystems(Engine& engine, AudioSystem::Backend audioBackend)
    : audio(audioBackend), engine_(engine) {
    for (EngineSystem* system : std::initializer_list<EngineSystem*>{&notifications, &ui, &physics, &audio,
                                                                     &render, &preferences, &input, &wake})
        engine.addSystem(*system);
    // After the audio system's loader, so it hears of the sounds that loader did not find.
    MissingAssets::install();
}

EngineSystems::~EngineSystems() {
    engine_.unloadScene();
    for (EngineSystem* system : std::initializer_list<EngineSystem*>{&notifications, &ui, &physics, &audio,
                                                                     &render, &preferences, &input, &wake})
        engine_.removeSystem(*system);
}

} // namespace ob::app
