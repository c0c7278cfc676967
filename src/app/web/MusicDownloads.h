// Music in the browser: the tracks are not in the page's start-up download, which they would
// delay by megabytes. A track the game asks for that is not there yet is fetched in the
// background, one at a time in the order asked, and plays from the next time it is asked for.
#pragma once

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace ob::app {

class MusicDownloads {
public:
    // `assetDirectory` is where the game reads assets; `baseUrl` where the page serves them.
    MusicDownloads(std::filesystem::path assetDirectory, std::string baseUrl);
    ~MusicDownloads();
    MusicDownloads(const MusicDownloads&) = delete;
    MusicDownloads& operator=(const MusicDownloads&) = delete;

    // Adds the resource loader that notices missing tracks; after the audio loader.
    void install();

    // Browser callbacks.
    void arrived(const void* data, int size);
    void failed();

private:
    void request(std::string_view path);
    void startNext();

    std::filesystem::path assetDirectory_;
    std::string baseUrl_;
    std::deque<std::string> queue_; // resource paths ("music/track3"), the first one downloading
    std::set<std::string, std::less<>> asked_;
    bool downloading_ = false;
};

} // namespace ob::app
