#include "app/Application.h"

#include "app/Autoplayer.h"
#include "app/EngineSystems.h"
#include "app/FramePacer.h"
#include "app/NotificationSetup.h"
#include "app/ProgressKeys.h"
#include "app/RunningCopy.h"
#if !defined(__EMSCRIPTEN__)
#include "app/ScreenshotKey.h"
#endif
#if defined(OB_WINDOW_ICON)
#include "app/WindowIcon.h"
#endif
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/input/Vibration.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "game/menus/SceneNames.h"
#include "game/text/LanguageChoice.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/SponsorCardService.h"
#include "platform/language/SystemLanguage.h"
#include "platform/notifications/NotificationService.h"
#include "platform/notifications/Notifications.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/FolderProgressTransfer.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/url/RecordingUrlOpener.h"
#include "platform/url/SdlUrlOpener.h"
#include "platform/url/WebAddress.h"
#include "scenes/Scenes.h"
#include "scenes/SponsorCardLook.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

namespace ob::app {

namespace {

constexpr float kFixedFrame = 1.f / 60.f;
#if defined(__EMSCRIPTEN__)
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

double clockSeconds(std::chrono::steady_clock::time_point time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}
// A screenshot run draws only this much simulated time before its moment: nothing the game does
// depends on what is drawn, so until then it runs at headless speed and takes the same steps.
constexpr double kDrawnBeforeScreenshot = 0.5;

bool isFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_F11 ||
           ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

// The window stops the game while it is minimised or in the background, and starts it again.
std::optional<bool> suspendedByWindow(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return false;
    default:
        return std::nullopt;
    }
}

std::filesystem::path dataFolder(const Options& o) {
    return o.dataDirectory.empty() ? defaultDataDirectory() : std::filesystem::path(o.dataDirectory);
}

} // namespace

// Everything that lives from start() to finish(), declared in the order it is made; finish()
// takes it down in the reverse order by hand, because the renderer must let go of the backend
// and the engine must unload its scene while the store and the window still exist.
struct Application::Session {
    // First made and last gone: the folder stays locked until the store has written everything.
    RunningCopy runningCopy;
    Autoplayer autoplayer;
    std::unique_ptr<PreferenceStore> store;
#if defined(__EMSCRIPTEN__)
    std::unique_ptr<PreferenceStore> pageStore; // the page's, while an autoplay round plays in memory
#endif
    // The desktop's export and import (the page brings its own).
    std::unique_ptr<FolderProgressTransfer> transfer;
    std::unique_ptr<NotificationService> notifications;
    // No advertising network on this platform: the game's own sponsor card stands in for one.
    SponsorCardService sponsorCard{scenes::buildSponsorCard};
    // Addresses open in the browser only with a window; headless runs keep them.
    SdlUrlOpener browser;
    RecordingUrlOpener noBrowser;
    bool sdlStarted = false;
    std::unique_ptr<Window> window;
    std::unique_ptr<gl::GlBackend> backend;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<EngineSystems> systems;
    std::unique_ptr<SdlInput> sdlInput;
#if !defined(__EMSCRIPTEN__)
    std::unique_ptr<ScreenshotKey> screenshotKey; // windowed runs only
#endif
    // Screenshots and headless runs step exact frames, so the same options give the same frames.
    bool fixedSteps = false;
    bool screenshotTaken = false;
    // A screenshot run starts drawing once this much time is simulated (0: draws every frame).
    double drawFrom = 0;
    bool suspended = false;
    // Suspended while either holds: the window in the background, or the platform (a hidden page,
    // a phone in portrait), whose hold the window's own events do not undo.
    bool windowAway = false;
    bool held = false;
    FramePacer pacer;
    double simulated = 0;
    // Frames drawn and the real time they took, for the frame rate a windowed autoplay reports.
    long frames = 0;
    double realSeconds = 0;
    std::chrono::steady_clock::time_point last;
};

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
    if (session_) finish();
}

int Application::run() {
    if (options_.deliverReminder) return deliverReminder(options_, dataFolder(options_));
    if (start())
        while (frame()) {
            if (session_->suspended) SDL_WaitEventTimeout(nullptr, 100);
        }
    return finish();
}

bool Application::start() {
    session_ = std::make_unique<Session>();
    seedAndLog();
    const std::filesystem::path folder = dataFolder(options_);
    if (!openServices(folder) || !openWindow()) return false;
    makeEngine(folder);
    return loadFirstScene();
}

// The language, the random source and the log's sink, before anything that logs or draws.
void Application::seedAndLog() {
    const Options& o = options_;
    Session& s = *session_;
    if (!o.language.empty()) SystemLanguage::setOverride(SystemLanguage::fromLocale(o.language));
    Random::seed(
        o.seed ? *o.seed
               : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Drawn from the seeded source, so a seed also picks the difficulty of an autoplayed run.
    if (o.autoplay)
        s.autoplayer.setDifficulty(o.difficulty ? *o.difficulty
                                                : static_cast<game::Difficulty>(Random::range(0, 3)));

    Log::setSink([&autoplayer = s.autoplayer](LogLevel level, std::string_view text) {
        autoplayer.countLog(level == LogLevel::Warning, level == LogLevel::Error);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(Log::levelName(level).size()),
                     Log::levelName(level).data(), static_cast<int>(text.size()), text.data());
    });

#ifdef SIGXFSZ
    // Past a file-size limit a write would end the process; ignored, it fails with an error the
    // preference store logs and retries later, and play goes on.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// The saved values and the platform's services on them; false when another copy holds the folder.
bool Application::openServices(const std::filesystem::path& folder) {
    const Options& o = options_;
    Session& s = *session_;
    bool saveWritten = false;
    if (givenStore_) {
        s.store = std::move(givenStore_);
    } else {
        // A second copy on the same folder would write its stale values over this one's.
        if (!s.runningCopy.claim(folder)) {
            if (!o.screenshot.empty()) {
                // Asked for a file it cannot make, this copy fails rather than stepping aside quietly.
                Log::error("Screenshot \"" + o.screenshot +
                           "\" not saved: the game is already running on this data folder; take it with "
                           "--data-dir DIR on another folder.");
                exitCode_ = 1;
            }
            return false;
        }
        saveWritten = openFolderStore(folder);
    }
    Preferences::setStore(s.store.get());
    s.notifications = createNotificationService(o, folder, saveWritten);
    Notifications::setService(s.notifications.get());
    Advertising::setService(&s.sponsorCard);
    game::LanguageChoice::apply();
    return true;
}

// SDL, and with a window the renderer's backend; headless runs open no window.
bool Application::openWindow() {
    const Options& o = options_;
    Session& s = *session_;
    const bool windowed = !o.headless;
    Window::setApplicationId(OB_APP_ID);
    if (SDL_Init(windowed ? SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS : SDL_INIT_EVENTS) !=
        0) {
        std::fprintf(stderr, "orbital-bloom: SDL could not start: %s\n", SDL_GetError());
        exitCode_ = 1;
        return false;
    }
    s.sdlStarted = true;
    WebAddress::setOpener(windowed ? static_cast<UrlOpener*>(&s.browser) : &s.noBrowser);
    if (!windowed) return true;

    WindowOptions windowOptions;
    windowOptions.width = o.width;
    windowOptions.height = o.height;
    windowOptions.fullscreen = o.fullscreen.value_or(false);
#if defined(OB_WINDOW_ICON)
    windowOptions.icon = windowIconPixels();
    windowOptions.iconSize = kWindowIconSize;
#endif
#if defined(__EMSCRIPTEN__)
    windowOptions.openGlEs = true;
#endif
    std::string error;
    s.window = Window::create(windowOptions, error);
    if (s.window) s.backend = gl::GlBackend::create(error);
    if (!s.window || !s.backend) {
        std::fprintf(stderr, "orbital-bloom: %s\n", error.c_str());
        s.backend.reset();
        s.window.reset();
        exitCode_ = 1;
        return false;
    }
    // The one backend of the program: art made once needs no CPU copy beside the window's.
    s.backend->setReleaseUploadedCopies(true);
    return true;
}

// The engine with its systems and the input devices.
void Application::makeEngine(const std::filesystem::path& folder) {
    const Options& o = options_;
    Session& s = *session_;
    const bool windowed = !o.headless;
    const auto& [top, right, bottom, left] = o.safeArea;
    Screen::setSafeAreaInsets({left, bottom, right, top});

    s.engine = std::make_unique<Engine>();
    const bool silent = !windowed || o.mute;
    s.systems = std::make_unique<EngineSystems>(*s.engine, silent ? AudioSystem::Backend::Silent
                                                                  : AudioSystem::Backend::OpenAl);
    s.systems->render.setBackend(s.backend.get());
    if (o.autoplay) s.engine->addSystem(s.autoplayer);
    s.sdlInput = std::make_unique<SdlInput>();
    if (windowed) {
        s.sdlInput->openControllers();
        Vibration::setDevice(s.sdlInput.get());
    }
#if !defined(__EMSCRIPTEN__)
    if (windowed) s.screenshotKey = std::make_unique<ScreenshotKey>(folder);
#else
    (void)folder;
#endif
}

// The scene asked for (the splash by default), and how the frames are stepped and drawn.
bool Application::loadFirstScene() {
    const Options& o = options_;
    Session& s = *session_;
    const bool windowed = !o.headless;
    scenes::registerScenes();
    s.engine->loadSceneNow(o.scene.empty() ? game::kSplashScene : o.scene);
    if (!s.engine->activeScene()) {
        std::fprintf(stderr, "orbital-bloom: no scene named '%s'\n", o.scene.c_str());
        exitCode_ = 2;
        return false;
    }
    s.fixedSteps = !windowed || !o.screenshot.empty();
    if (windowed && !o.screenshot.empty()) {
        s.drawFrom = std::max(0.0, o.screenshotAt - kDrawnBeforeScreenshot);
        if (s.drawFrom > 0) s.systems->render.setBackend(nullptr);
    }
    s.last = std::chrono::steady_clock::now();
    return true;
}

void Application::setSuspended(bool suspended) {
    if (!session_) return;
    session_->held = suspended;
    updateSuspension();
}

void Application::updateSuspension() {
    if (!session_ || !session_->systems) return;
    Session& s = *session_;
    const bool suspended = s.held || s.windowAway;
    if (suspended == s.suspended || s.fixedSteps) return;
    s.suspended = suspended;
    s.systems->audio.setPaused(suspended);
    s.systems->audio.setMuted(suspended);
    if (suspended) s.systems->preferences.checkpoint();
    s.last = std::chrono::steady_clock::now();
}

// Every planet is restored: the autoplayer goes on in a scratch folder of its own inside the data
// folder, on fresh progress, so the saved progress stays as the first round left it.
void Application::startNewRound() {
    Session& s = *session_;
    const int round = s.autoplayer.summary().rounds + 1;
    const std::filesystem::path folder = dataFolder(options_) / ("autoplay-round-" + std::to_string(round));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    Log::info("Autoplay: every planet is restored; round " + std::to_string(round) +
              " starts on fresh progress in \"" + folder.string() + "\".");
    s.systems->preferences.checkpoint();
    openFolderStore(folder);
    Preferences::setStore(s.store.get());
    game::LanguageChoice::apply();
    s.autoplayer.beginRound();
    s.engine->loadSceneNow(game::kSplashScene);
}

void Application::comeToFront() {
    Session& s = *session_;
    Log::info("The game was started again on its data folder; this copy goes on and comes to the front.");
    if (!s.window) return;
    SDL_RestoreWindow(s.window->sdlWindow());
    SDL_RaiseWindow(s.window->sdlWindow());
}

// The store of a data folder, and the export and import that work on it. True when the store
// writes to its file (not in memory only).
bool Application::openFolderStore(const std::filesystem::path& folder) {
    Session& s = *session_;
#if defined(__EMSCRIPTEN__)
    // The page has no folder store (nor SQLite): its own store was given at the start and stays
    // for the page, which hands it to another tab, while a later autoplay round plays on fresh
    // progress in memory.
    (void)folder;
    if (s.store && !s.pageStore) s.pageStore = std::move(s.store);
    s.store = std::make_unique<MemoryPreferenceStore>();
    return false;
#else
    ProgressTransfer::setService(nullptr);
    s.transfer.reset();
    std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::open(preferenceFile(folder));
    const bool written = store->writesToFile();
    s.store = std::move(store);
    s.transfer = std::make_unique<FolderProgressTransfer>(
        *s.store, progressKeyTypes(), FolderProgressTransfer::defaultExportFolder(folder), folder);
    s.transfer->onReplaced([this] { progressReplaced(); });
    ProgressTransfer::setService(s.transfer.get());
    return written;
#endif
}

void Application::usePreferenceStore(std::unique_ptr<PreferenceStore> store) {
    givenStore_ = std::move(store);
}

void Application::progressReplaced() {
    game::LanguageChoice::apply();
    SceneManager::loadScene(game::kSplashScene);
}

void Application::addSystem(EngineSystem& system) {
    session_->engine->addSystem(system);
}

bool Application::suspended() const {
    return session_ && session_->suspended;
}

// The window's and the devices' events since the last frame.
void Application::pumpEvents() {
    Session& s = *session_;
    Engine& engine = *s.engine;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine.requestQuit();
        if (event.type == SDL_DROPFILE) {
            // A progress file dropped on the window is imported (checked first).
            if (s.transfer) s.transfer->importFile(event.drop.file);
            SDL_free(event.drop.file);
            continue;
        }
        if (!s.window) continue;
        s.window->handleEvent(event);
        // A screenshot run is driven by its options alone, so that the same options give the same
        // picture whatever the desktop does meanwhile: another window taking the focus would let
        // go of every key held.
        if (s.fixedSteps) continue;
        if (isFullscreenToggle(event)) {
            s.window->toggleFullscreen();
            continue;
        }
#if !defined(__EMSCRIPTEN__)
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F12) {
            s.screenshotKey->press();
            continue;
        }
#endif
        if (const auto away = suspendedByWindow(event)) {
            s.windowAway = *away;
            updateSuspension();
        }
        s.sdlInput->handleEvent(event);
    }
}

bool Application::frame() {
    const Options& o = options_;
    Session& s = *session_;
    Engine& engine = *s.engine;
    pumpEvents();
    if (engine.quitRequested()) return false;
    if (s.runningCopy.frontRequested()) comeToFront();
    if (s.suspended) return true;

    const auto now = std::chrono::steady_clock::now();
    const FrameRate rate = s.window ? frameRateFor(Screen::frameRateCap(), kBrowser, s.window->vsyncEnabled(),
                                                   s.window->refreshRate())
                                    : FrameRate{};
    s.pacer.setCap(s.fixedSteps ? 0 : rate.cap);
    // In a browser every display refresh calls in; those before the next frame is due draw nothing.
    if (!s.pacer.beginFrame(clockSeconds(now))) return true;
    const float real = s.fixedSteps ? kFixedFrame : std::chrono::duration<float>(now - s.last).count();
    if (s.drawFrom > 0 && s.simulated + real + 1e-6 >= s.drawFrom) {
        s.systems->render.setBackend(s.backend.get());
        s.drawFrom = 0;
    }
    s.last = now;
    ++s.frames;
    s.realSeconds += real;
    engine.tick(real);
    s.simulated += Time::unscaledDeltaTime();
    // Stepped frames draw every pixel: the same options give the same pictures.
    const auto worked = std::chrono::steady_clock::now();
    if (!s.fixedSteps)
        s.systems->render.recordFrameTime(real, std::chrono::duration<float>(worked - now).count(), rate.aim);
    if (o.autoplay && s.autoplayer.takeRoundOver()) startNewRound();
#if !defined(__EMSCRIPTEN__)
    // Between drawing and showing: the back buffer still holds the frame.
    if (s.screenshotKey) s.screenshotKey->frameDrawn(s.systems->render);
#endif
    return showFrame();
}

// Saves the screenshot once its moment has come, or presents the frame; false once the run is over.
bool Application::showFrame() {
    const Options& o = options_;
    Session& s = *session_;
    if (!o.screenshot.empty() && s.simulated + 1e-6 >= o.screenshotAt) {
        s.screenshotTaken = true;
        if (!s.systems->render.saveScreenshot(o.screenshot)) exitCode_ = 1;
        return false;
    }
    // A windowed run that stops presents its last frame first: "--seconds 0" shows one frame.
    const bool last = o.seconds >= 0 && s.simulated + 1e-6 >= o.seconds;
    if (s.window && s.drawFrom == 0) {
        s.window->swapBuffers();
        if (s.frames == 1) Log::debug("First frame presented");
        const double wait = s.pacer.secondsUntilDue(clockSeconds(std::chrono::steady_clock::now()));
        if (!last && wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    return !last && !s.engine->quitRequested();
}

int Application::finish() {
    if (!session_) return exitCode_;
    Session& s = *session_;
    if (s.systems) {
        // A screenshot asked for and never taken is a failure too (the run ended first).
        if (!options_.screenshot.empty() && !s.screenshotTaken && exitCode_ == 0) {
            char moment[64];
            std::snprintf(moment, sizeof moment, "%.3g s, before its moment at %.3g s", s.simulated,
                          options_.screenshotAt);
            Log::error("Screenshot \"" + options_.screenshot + "\" not saved: the run ended at " + moment +
                       ".");
            exitCode_ = 1;
        }
        s.systems->preferences.checkpoint();
        if (options_.autoplay) {
            std::printf("%s\n", s.autoplayer.summaryLine().c_str());
            // Real time differs from run to run, so only windowed runs (benchmarks) print it.
            if (s.window && s.realSeconds > 0)
                std::printf(
                    "autoplay: %ld frames in %.1f s of real time, %.1f frames per second, the scene at "
                    "%.0f %% of the screen's width\n",
                    s.frames, s.realSeconds, static_cast<double>(s.frames) / s.realSeconds,
                    100.0 * s.systems->render.sceneScale());
            if (s.autoplayer.summary().errors > 0 && exitCode_ == 0) exitCode_ = 3;
        }
        s.systems->render.setBackend(nullptr);
    }
#if !defined(__EMSCRIPTEN__)
    if (s.screenshotKey) s.screenshotKey->complete();
#endif
    Vibration::setDevice(nullptr);
    s.sdlInput.reset();
    s.systems.reset();
    s.engine.reset();
    Notifications::setService(nullptr);
    Advertising::setService(nullptr);
    WebAddress::setOpener(nullptr);
    ProgressTransfer::setService(nullptr);
    s.transfer.reset();
    Preferences::setStore(nullptr);
    s.store.reset();
    s.backend.reset();
    s.window.reset();
    if (s.sdlStarted) SDL_Quit();
    Log::setSink({});
    session_.reset();
    return exitCode_;
}

} // namespace ob::app
