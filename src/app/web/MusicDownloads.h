// Music in the browser: the tracks are not in the page's start-up download, which they would
// delay by megabytes. The track the music is about to play is fetched when it is asked for, and
// the one after it while the current one nears its end: at most one track ahead, one download
// at a time, and nothing while the sound is off (muted, silenced, the page hidden, the browser
// still holding sound, or the music at zero). The page's service worker keeps what arrived.
#pragma once

#include "engine/core/Engine.h"

#include <filesystem>
#include <set>
#include <string>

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
    std::string wanted() const;
    bool present(const std::string& path) const;
    void start(const std::string& path);

    std::filesystem::path assetDirectory_;
    std::string downloading_;
    std::set<std::string> failed_; // not asked again this visit; one warning says why
};

} // namespace ob::app
