// Entry point of the browser build: the same game, its frame handed to the browser's animation
// callback. The page passes the command line from its address (?scene=Main%20Menu&seed=3) and
// calls back here when it is hidden, shown or closed.
#include "app/Application.h"
#include "app/Options.h"
#include "app/web/MusicDownloads.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "platform/prefs/BrowserDataFolder.h"
#include "platform/prefs/DataDirectory.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where the page's start-up package puts the sounds and the font, and the music arrives later.
constexpr const char* kAssetDirectory = "/assets";
// Where the page serves the music, relative to itself.
constexpr const char* kAssetUrl = "assets/";

std::unique_ptr<ob::app::Application> application;
std::unique_ptr<ob::BrowserDataFolder> dataFolder;
std::unique_ptr<ob::app::MusicDownloads> music;

EM_JS(void, tellPage, (const char* what, const char* text), {
    if (Module.onGameEvent) Module.onGameEvent(UTF8ToString(what), UTF8ToString(text));
});

// The page holds a wake lock while the game asks for the screen to stay lit.
void tellPageKeepAwake() {
    static bool told = false;
    if (ob::Screen::keepAwake() == told) return;
    told = ob::Screen::keepAwake();
    tellPage("keep-awake", told ? "1" : "0");
}

void frame() {
    static bool first = true;
    if (application->frame()) {
        if (first) tellPage("first-frame", "");
        first = false;
        tellPageKeepAwake();
        return;
    }
    emscripten_cancel_main_loop();
    const int code = application->finish();
    application.reset();
    // Closing wrote the store's last changes; they go to IndexedDB too.
    dataFolder->flush();
    tellPage("ended", std::to_string(code).c_str());
}

void startGame(ob::app::Options options, bool persistent) {
    application = std::make_unique<ob::app::Application>(std::move(options));
    if (!application->start()) {
        const int code = application->finish();
        application.reset();
        tellPage("failed", std::to_string(code).c_str());
        return;
    }
    dataFolder = std::make_unique<ob::BrowserDataFolder>(ob::defaultDataDirectory(), persistent);
    application->addSystem(*dataFolder);
    music = std::make_unique<ob::app::MusicDownloads>(kAssetDirectory, kAssetUrl);
    music->install();
    if (!persistent) tellPage("memory-only", "Progress is kept only until this page is closed: this browser keeps no data for it.");
    tellPage("started", "");
    // 0: the browser's animation frames call in at the display's rate; the game's frame-rate cap
    // decides which of them draw.
    emscripten_set_main_loop(frame, 0, false);
}

} // namespace

// The page went to the background or came back (visibilitychange).
extern "C" EMSCRIPTEN_KEEPALIVE void ob_page_hidden(int hidden) {
    if (!application) return;
    application->setSuspended(hidden != 0);
    if (hidden && dataFolder) dataFolder->flush();
}

// The browser's safe-area insets (env(safe-area-inset-*)) in CSS pixels, whenever they change.
extern "C" EMSCRIPTEN_KEEPALIVE void ob_page_safe_area(double top, double right, double bottom, double left) {
    ob::Screen::setSafeAreaInsets(
        {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right), static_cast<float>(top)});
}

// The page is being closed or reloaded (pagehide): the last chance to write progress out.
extern "C" EMSCRIPTEN_KEEPALIVE void ob_page_closing() { ob_page_hidden(1); }

int main(int argc, char** argv) {
    auto parsed = ob::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "[error] orbital-bloom: %s\n", parsed.error.c_str());
        tellPage("failed", "2");
        return 0;
    }
    ob::Resources::setAssetDirectory(kAssetDirectory);
    ob::BrowserDataFolder::open(ob::defaultDataDirectory(), [options = parsed.options](bool persistent) {
        startGame(options, persistent);
    });
    // Returning keeps the page's runtime alive: the game starts from the storage's callback.
    return 0;
}
