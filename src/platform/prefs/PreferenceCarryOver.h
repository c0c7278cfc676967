// The values of a store the game no longer writes, carried into the one it writes now: only keys
// the game saves, with the type it saves them with, and never over a value the store holds.
#pragma once

#include "platform/prefs/PreferenceValue.h"
#include "platform/prefs/ProgressFile.h"

#include <vector>

namespace ob {

class PreferenceStore;

class PreferenceCarryOver {
public:
    struct Counts {
        int carried = 0; // written into the store
        int kept = 0; // the store held a value of its own, which stays
        int skipped = 0; // a key the game does not save, or not with that type
    };

    // Writes the values of `earlier` that `into` lacks (pending, for its next commit).
    static Counts carry(const std::vector<PreferenceValue>& earlier, PreferenceStore& into,
                        const ProgressFile::KeyTypes& types);
};

} // namespace ob
