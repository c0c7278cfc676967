// Says so when the game asks for a sound or a music track that is not there, instead of playing
// on in silence: one warning per missing folder (the data was not installed with the program, the
// usual fault), else one per missing file. And counts what the game's audio loaded, for the
// autoplayer's summary.
#pragma once

#include <string>

namespace ob::app {

class MissingAssets {
public:
    // Asked after every loader installed before it, so it sees only what none of them found: call
    // once the audio system exists. Again after Resources::clearAll. The browser, which fetches
    // its music while the game runs, reports nothing.
    static void install();

    // "music 8, sounds 21, 0 missing": the clips loaded so far by folder, and the paths not found.
    static std::string tally();
};

} // namespace ob::app
