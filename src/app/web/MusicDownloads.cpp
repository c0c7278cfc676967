#include "app/web/MusicDownloads.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/audio/MusicController.h"

#include <emscripten.h>
#include <system_error>

namespace ob::app {

namespace {

constexpr const char* kExtension = ".ogg";
// The next track is fetched this long before the current one ends: time for 2 MB on a slow line.
constexpr float kAheadSeconds = 45;
// A missing track is fetched once the playlist has waited for it this long and this many frames:
// the start of a game by the touch that lets the sound play comes sooner, even on a slow phone.
constexpr double kSettleSeconds = 1;
constexpr int kSettleFrames = 10;

// The callbacks are plain functions given no user data, so they find the object here; once it is
// destroyed, a late callback does nothing.
MusicDownloads* live = nullptr;

// The browser may hold the page's sound until the player touches it (the page knows).
// clang-format off
EM_JS(int, pageSoundRunning, (void), { return Module.soundRunning ? (Module.soundRunning() ? 1 : 0) : 1; });
// clang-format on

// Fetched through the page's map of file names to their versioned addresses, and written into
// the game's file system where the audio loader finds it.
// clang-format off
EM_JS(void, fetchTrack, (const char* name, const char* file), {
    const wanted = UTF8ToString(name);
    const path = UTF8ToString(file);
    const url = Module.locateFile ? Module.locateFile(wanted, "") : wanted;
    fetch(url)
        .then((response) => {
            if (!response.ok) throw new Error(response.status);
            return response.arrayBuffer();
        })
        .then((buffer) => {
            FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
            FS.writeFile(path, new Uint8Array(buffer));
            Module._ob_music_arrived();
        })
        .catch(() => Module._ob_music_failed());
});
// clang-format on

bool soundOff(const game::MusicController& music) {
    const AudioSystem* audio = AudioSystem::instance();
    if (!audio || audio->silent() || audio->muted() || audio->paused() || !pageSoundRunning()) return true;
    return !music.audioSource() || music.audioSource()->volume <= 0 ||
           audio->groupVolume(AudioGroup::Music) <= 0;
}

int nextIndex(const game::MusicController& music) {
    if (music.inMainMenu()) return music.index();
    return music.index() >= game::MusicController::kLastTrack ? 1 : music.index() + 1;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ob_music_arrived() {
    if (live) live->arrived();
}

extern "C" EMSCRIPTEN_KEEPALIVE void ob_music_failed() {
    if (live) live->failed();
}

MusicDownloads::MusicDownloads(std::filesystem::path assetDirectory)
    : assetDirectory_(std::move(assetDirectory)) {
    live = this;
}

MusicDownloads::~MusicDownloads() {
    if (live == this) live = nullptr;
}

bool MusicDownloads::present(const std::string& path) const {
    std::filesystem::path file = assetDirectory_ / path;
    file += kExtension;
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::string MusicDownloads::wanted(const game::MusicController& music) {
    const auto track = [&music](int index) -> std::string {
        return index >= 0 && index < static_cast<int>(music.tuning.audioClips.size())
                   ? music.tuning.audioClips[static_cast<std::size_t>(index)]
                   : std::string();
    };
    const AudioSource* source = music.audioSource();
    const AudioClip* playing = source && source->isPlaying() ? source->clip : nullptr;
    const double now = Time::realtimeSinceStartup();
    if (playing) {
        awaited_.clear();
    } else if (awaited_.empty() || music.inMainMenu() != awaitedInMenu_) {
        awaited_ = track(music.index());
        awaitedSince_ = now;
        awaitedFrames_ = 0;
        awaitedInMenu_ = music.inMainMenu();
    }
    ++awaitedFrames_;
    if (soundOff(music)) return {};
    if (!playing) {
        const bool settled = now - awaitedSince_ >= kSettleSeconds && awaitedFrames_ >= kSettleFrames;
        return settled && !awaited_.empty() && !present(awaited_) ? awaited_ : std::string();
    }
    if (playing->length() - source->time() > kAheadSeconds) return {};
    const std::string next = track(nextIndex(music));
    return next.empty() || present(next) ? std::string() : next;
}

void MusicDownloads::frameEnd() {
    const game::MusicController* music = game::MusicController::Instance;
    if (!music || music->tuning.audioClips.empty()) return;
    const std::string path = wanted(*music);
    if (downloading_.empty() && !path.empty() && !failed_.contains(path)) start(path);
}

void MusicDownloads::start(const std::string& path) {
    downloading_ = path;
    std::filesystem::path file = assetDirectory_ / path;
    file += kExtension;
    const std::string name = "assets/" + path + kExtension;
    fetchTrack(name.c_str(), file.c_str());
}

void MusicDownloads::arrived() {
    // The game asked for it before it was here: the miss is forgotten, so the next ask loads it.
    Resources::forget(downloading_);
    downloading_.clear();
}

void MusicDownloads::failed() {
    if (failed_.empty())
        Log::warning(
            "Music \"" + downloading_ +
            "\" could not be downloaded; the game plays on without it. Check the connection and reload the "
            "page to hear it.");
    failed_.insert(downloading_);
    downloading_.clear();
}

} // namespace ob::app
