// Entry point of the browser build: the same game, its frame handed to the browser's animation
// callback. The page passes the command line from its address (?scene=Main%20Menu&seed=3) and
// calls back here when it is hidden, shown or closed, or when another tab takes the game over.
#include "app/Application.h"
#include "app/Options.h"
#include "app/ProgressKeys.h"
#include "app/web/MusicDownloads.h"
#include "app/web/ProgressWatch.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "platform/prefs/BrowserPreferenceStore.h"
#include "platform/prefs/BrowserProgressTransfer.h"
#include "platform/prefs/EarlierPageSaves.h"

#include <cstdio>
#include <emscripten.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where the page's start-up package puts the sounds and the font, and the music arrives later.
constexpr const char* kAssetDirectory = "/assets";

std::unique_ptr<ob::app::Application> application;
std::unique_ptr<ob::BrowserPreferenceStore> openedStore; // until the game takes it
ob::BrowserPreferenceStore* store = nullptr; // owned by the application
std::unique_ptr<ob::BrowserProgressTransfer> transfer;
std::unique_ptr<ob::app::MusicDownloads> music;
std::unique_ptr<ob::app::ProgressWatch> progressWatch;
bool handedOver = false;

// clang-format off
EM_JS(void, tellPage, (const char* what, const char* text), {
    if (Module.onGameEvent) Module.onGameEvent(UTF8ToString(what), UTF8ToString(text));
});
// clang-format on

void closeDown() {
    ob::ProgressTransfer::setService(nullptr);
    transfer.reset();
    music.reset();
    progressWatch.reset();
    store = nullptr;
}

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
    closeDown();
    // Closing commits the store's last changes.
    const int code = application->finish();
    application.reset();
    tellPage("ended", std::to_string(code).c_str());
}

void startGame(ob::app::Options options, std::unique_ptr<ob::BrowserPreferenceStore> opened) {
    ob::BrowserPreferenceStore& kept = *opened;
    application = std::make_unique<ob::app::Application>(std::move(options));
    application->usePreferenceStore(std::move(opened));
    if (!application->start()) {
        const int code = application->finish();
        application.reset();
        tellPage("failed", std::to_string(code).c_str());
        return;
    }
    store = &kept;
    transfer = std::make_unique<ob::BrowserProgressTransfer>(kept, ob::app::progressKeyTypes());
    transfer->onReplaced([] { application->progressReplaced(); });
    ob::ProgressTransfer::setService(transfer.get());
    music = std::make_unique<ob::app::MusicDownloads>(kAssetDirectory);
    application->addSystem(*music);
    // The first kill of a visit is the moment to ask the browser to keep the saves for good.
    progressWatch = std::make_unique<ob::app::ProgressWatch>([] { tellPage("progress", ""); });
    application->addSystem(*progressWatch);
    if (!kept.persistent())
        tellPage("memory-only",
                 "Progress is kept only until this page is closed: this browser keeps no data for it.");
    tellPage("started", "");
    // 0: the browser's animation frames call in at the display's rate; the game's frame-rate cap
    // decides which of them draw.
    emscripten_set_main_loop(frame, 0, false);
}

} // namespace

// The page went to the background or came back (visibilitychange).
extern "C" EMSCRIPTEN_KEEPALIVE void ob_page_hidden(int hidden) {
    if (!application || handedOver) return;
    // Going to the background makes what is saved durable on the disk (a strict commit).
    application->setSuspended(hidden != 0);
}

// The browser's safe-area insets (env(safe-area-inset-*)) in CSS pixels, whenever they change.
extern "C" EMSCRIPTEN_KEEPALIVE void ob_page_safe_area(double top, double right, double bottom, double left) {
    ob::Screen::setSafeAreaInsets({static_cast<float>(left), static_cast<float>(bottom),
                                   static_cast<float>(right), static_cast<float>(top)});
}

// The page is being closed or reloaded (pagehide). Every kill is already on its way to the
// disk; this only asks the browser to flush it.
extern "C" EMSCRIPTEN_KEEPALIVE void ob_page_closing() {
    ob_page_hidden(1);
}

// Another tab of the game asked to play: this one stops for good, and tells the page once every
// save it requested is written, so that the other tab reads all of it.
extern "C" EMSCRIPTEN_KEEPALIVE void ob_hand_over() {
    if (handedOver) return;
    handedOver = true;
    if (!application || !store) {
        tellPage("handed-over", "");
        return;
    }
    emscripten_pause_main_loop();
    application->setSuspended(true);
    store->handOver([] { tellPage("handed-over", ""); });
}

int main(int argc, char** argv) {
    auto parsed = ob::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "[error] orbital-bloom: %s\n", parsed.error.c_str());
        tellPage("failed", "2");
        return 0;
    }
    ob::Resources::setAssetDirectory(kAssetDirectory);
    ob::BrowserPreferenceStore::open(
        [options = parsed.options](std::unique_ptr<ob::BrowserPreferenceStore> opened) {
            // The progress of the page's earlier store comes in before the game reads any.
            openedStore = std::move(opened);
            ob::EarlierPageSaves::carryOver(*openedStore, ob::app::progressKeyTypes(),
                                            [options] { startGame(options, std::move(openedStore)); });
        });
    // Returning keeps the page's runtime alive: the game starts from the storage's callback.
    return 0;
}
