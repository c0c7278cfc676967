// Commits each frame's preference writes and checkpoints at quiet moments.
#include "platform/prefs/PreferenceCommitter.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Preferences.h"

namespace ob {

PreferenceStore& PreferenceCommitter::store() const {
    return store_ ? *store_ : Preferences::store();
}

void PreferenceCommitter::frameEnd() {
    store().commitFrame();
}

// A scene switch already costs a frame's worth of work, so the checkpoint hides inside it.
void PreferenceCommitter::sceneLoaded(Scene&) {
    store().checkpoint();
}

void PreferenceCommitter::checkpoint() {
    store().checkpoint();
}

} // namespace ob
