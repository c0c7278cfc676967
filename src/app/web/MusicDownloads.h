// Music in the browser: the tracks are not in the page's start-up download, which they would
// delay by megabytes. The track the music is about to play is fetched when it is asked for, and
// the one after it while the current one nears its end: at most one track ahead, one download
// at a time, and nothing while the sound is off (muted, silenced, the page hidden, the browser
// still holding sound, or the music at zero). The page's service worker keeps what arrived.
//
// While its track is missing the playlist moves on every frame (in a game), so the track first
// found missing is the one fetched, once it has been wanted for a moment (a game started at
// once by the first touch never fetches the menu's track); the playlist plays it when it comes
// round to it.
#pragma once

#include "engine/core/Engine.h"

#include <filesystem>
#include <set>
#include <string>

namespace ob::game {
class MusicController;
}

namespace ob::app {

class MusicDownloads : public EngineSystem {
public:
    // `assetDirectory` is where the game reads assets; the page maps names to its addresses.
    explicit MusicDownloads(std::filesystem::path assetDirectory);
    ~MusicDownloads() override;
    MusicDownloads(const MusicDownloads&) = delete;
    MusicDownloads& operator=(const MusicDownloads&) = delete;

    void frameEnd() override;

    // Browser callbacks.
    void arrived();
    void failed();

private:
    // The resource path ("music/track3") to fetch now, or empty.
    std::string wanted(const game::MusicController& music);
    bool present(const std::string& path) const;
    void start(const std::string& path);

    std::filesystem::path assetDirectory_;
    std::string downloading_;
    // The track the silent playlist first asked for, since when, and in which of its modes.
    std::string awaited_;
    double awaitedSince_ = 0;
    int awaitedFrames_ = 0;
    bool awaitedInMenu_ = false;
    std::set<std::string> failed_; // not asked again this visit; one warning says why
};

} // namespace ob::app
