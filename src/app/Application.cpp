#include "app/Application.h"

#include "app/Autoplayer.h"
#include "app/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "game/text/LanguageChoice.h"
#include "platform/language/SystemLanguage.h"
#include "platform/notifications/Notifications.h"
#include "platform/notifications/RecordingNotificationService.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

namespace ob::app {

namespace {

constexpr float kFixedFrame = 1.f / 60.f;
constexpr double kFrameCapSeconds = 1.0 / 144.0;

bool isFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

// The window stops the game while it is minimised or in the background, and starts it again.
std::optional<bool> suspendedByWindow(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return false;
    default: return std::nullopt;
    }
}

} // namespace

int Application::run() {
    const Options& o = options_;
    if (!o.language.empty()) SystemLanguage::setOverride(SystemLanguage::fromLocale(o.language));
    Random::seed(o.seed ? *o.seed
                        : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    Autoplayer autoplayer;
    Log::Sink stderrSink = [&autoplayer](LogLevel level, std::string_view text) {
        autoplayer.countLog(level == LogLevel::Warning, level == LogLevel::Error);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(Log::levelName(level).size()),
                     Log::levelName(level).data(), static_cast<int>(text.size()), text.data());
    };
    Log::setSink(stderrSink);

#ifdef SIGXFSZ
    // Past a file-size limit a write would end the process; ignored, it fails with an error the
    // preference store logs and retries later, and play goes on.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::filesystem::path folder = o.dataDirectory.empty() ? defaultDataDirectory() : std::filesystem::path(o.dataDirectory);
    std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::open(preferenceFile(folder));
    Preferences::setStore(store.get());
    RecordingNotificationService notifications;
    Notifications::setService(&notifications);
    game::LanguageChoice::apply();

    const bool windowed = !o.headless;
    if (SDL_Init(windowed ? SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "orbital-bloom: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<gl::GlBackend> backend;
    if (windowed) {
        WindowOptions windowOptions;
        windowOptions.width = o.width;
        windowOptions.height = o.height;
        windowOptions.fullscreen = o.fullscreen.value_or(false);
        std::string error;
        window = Window::create(windowOptions, error);
        if (window) backend = gl::GlBackend::create(error);
        if (!window || !backend) {
            std::fprintf(stderr, "orbital-bloom: %s\n", error.c_str());
            backend.reset();
            window.reset();
            SDL_Quit();
            return 1;
        }
    }

    int exitCode = 0;
    {
        Engine engine;
        const bool silent = !windowed || o.mute;
        EngineSystems systems(engine, silent ? AudioSystem::Backend::Silent : AudioSystem::Backend::OpenAl);
        systems.render.setBackend(backend.get());
        if (o.autoplay) engine.addSystem(autoplayer);
        SdlInput sdlInput;
        if (windowed) sdlInput.openControllers();

        scenes::registerScenes();
        engine.loadSceneNow(o.scene.empty() ? scenes::kGameScene : o.scene);
        if (!engine.activeScene()) {
            std::fprintf(stderr, "orbital-bloom: no scene named '%s'\n", o.scene.c_str());
            exitCode = 2;
        }

        // Screenshots and headless runs step exact frames, so the same options give the same frames.
        const bool fixedSteps = !windowed || !o.screenshot.empty();
        bool suspended = false;
        double simulated = 0;
        auto last = std::chrono::steady_clock::now();
        while (exitCode == 0 && !engine.quitRequested()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) engine.requestQuit();
                if (!window) continue;
                window->handleEvent(event);
                if (isFullscreenToggle(event)) {
                    window->toggleFullscreen();
                    continue;
                }
                if (const auto suspend = suspendedByWindow(event); suspend && *suspend != suspended && !fixedSteps) {
                    suspended = *suspend;
                    systems.audio.setPaused(suspended);
                    systems.audio.setMuted(suspended);
                    if (suspended) systems.preferences.checkpoint();
                    last = std::chrono::steady_clock::now();
                }
                sdlInput.handleEvent(event);
            }
            if (engine.quitRequested()) break;
            if (suspended) {
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }

            const auto now = std::chrono::steady_clock::now();
            const float real = fixedSteps ? kFixedFrame : std::chrono::duration<float>(now - last).count();
            last = now;
            engine.tick(real);
            simulated += Time::unscaledDeltaTime();

            if (!o.screenshot.empty() && simulated + 1e-6 >= o.screenshotAt) {
                if (!systems.render.saveScreenshot(o.screenshot)) exitCode = 1;
                break;
            }
            if (o.seconds >= 0 && simulated + 1e-6 >= o.seconds) break;
            if (window) {
                window->swapBuffers();
                if (!window->vsyncEnabled() && !fixedSteps) {
                    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
                    if (spent < kFrameCapSeconds) SDL_Delay(static_cast<Uint32>((kFrameCapSeconds - spent) * 1000));
                }
            }
        }
        systems.preferences.checkpoint();
        if (o.autoplay) {
            std::printf("%s\n", autoplayer.summaryLine().c_str());
            if (autoplayer.summary().errors > 0 && exitCode == 0) exitCode = 3;
        }
        systems.render.setBackend(nullptr);
    }
    Notifications::setService(nullptr);
    Preferences::setStore(nullptr);
    store.reset();
    backend.reset();
    window.reset();
    SDL_Quit();
    Log::setSink({});
    return exitCode;
}

} // namespace ob::app
