// Ties the preference store to the engine's frame: each frame's writes are committed at its end,
// and checkpoints run only at quiet moments (a scene change, the window leaving, quitting).
#pragma once

#include "engine/core/Engine.h"

namespace ob {

class PreferenceStore;

class PreferenceCommitter : public EngineSystem {
public:
    // Follows whatever store Preferences holds at each call.
    PreferenceCommitter() = default;
    // Always commits this store (not owned).
    explicit PreferenceCommitter(PreferenceStore& store) : store_(&store) {}

    void frameEnd() override;
    void sceneLoaded(Scene& scene) override;

    // For the app: call when the window goes to the background and at quit.
    void checkpoint();

private:
    PreferenceStore& store() const;

    PreferenceStore* store_ = nullptr;
};

} // namespace ob
