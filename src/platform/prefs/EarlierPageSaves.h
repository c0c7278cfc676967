// The progress the page kept before each value became an IndexedDB record of its own: the
// desktop's SQLite file "preferences.db" in the data folder "/libsdl/orbital-bloom", which
// Emscripten's IDBFS mirrored into the IndexedDB database of that name (object store
// "FILE_DATA", one record per path). It is carried over once, at the first start that finds no
// note of it; the earlier database is left as it is.
#pragma once

#include "platform/prefs/ProgressFile.h"

#include <functional>

namespace ob {

class BrowserPreferenceStore;

class EarlierPageSaves {
public:
    // The earlier file, as the note of `store` names it.
    static constexpr const char* kSource = "/libsdl/orbital-bloom/preferences.db";

    // Unless `store` notes that the earlier progress was looked for, looks for it, carries what
    // `store` lacks (keys of `types` only) and commits that with the note. One line says how it
    // went. `done` runs once, now or from a later browser callback, before `store` may go.
    static void carryOver(BrowserPreferenceStore& store, ProgressFile::KeyTypes types,
                          std::function<void()> done);

    // For the browser's callback: `result` is the reader's outcome (SqlitePreferenceFile::Outcome,
    // its values handed over before), -1 for no earlier file, or -2 when it could not be looked
    // for (IndexedDB failed, the reader could not be fetched: `reason`).
    static void fetched(int result, const char* reason);
};

} // namespace ob
