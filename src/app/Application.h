// The running game: preferences, window and renderer (or none, headless), the engine with its
// systems, the scenes, and the frame that pumps events and ticks the engine once.
//
// The desktop calls run(), which loops over frame(); the browser calls start(), hands frame()
// to its animation callback and calls finish() when frame() says the game is over.
#pragma once

#include "app/Options.h"

#include <filesystem>
#include <memory>

namespace ob {
class EngineSystem;
class PreferenceStore;
} // namespace ob

namespace ob::app {

class Application {
public:
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs until the window closes or the simulated time is up; returns the process exit code.
    int run();

    // Opens everything and loads the first scene; false when the game cannot start (finish()
    // then gives the exit code).
    bool start();
    // One frame: events, then the engine's tick. False once the game is over.
    bool frame();
    // Closes everything down; returns the process exit code.
    int finish();

    // The game stops, and its sound with it, while hidden (a minimised window, a background tab).
    // Going into the background also writes the saved progress out. The window's own events
    // suspend it as well; a suspension set here holds whatever they say.
    void setSuspended(bool suspended);
    bool suspended() const;

    // The store to use instead of the SQLite file of the data folder (the page's); before start().
    void usePreferenceStore(std::unique_ptr<PreferenceStore> store);
    // An import replaced the saved values: the game starts over from its first scene, which reads
    // them all again.
    void progressReplaced();

    // Takes part in every frame from now on, after the engine's own systems (not owned; it must
    // outlive the game). For the browser's additions between start() and the first frame.
    void addSystem(EngineSystem& system);

private:
    struct Session;

    // The steps of start(), in their order; a false one ends it.
    void seedAndLog();
    bool openServices(const std::filesystem::path& folder);
    bool openWindow();
    void makeEngine(const std::filesystem::path& folder);
    bool loadFirstScene();
    void pumpEvents();
    bool showFrame();
    // Another copy was started on this data folder and stepped aside.
    void comeToFront();
    void startNewRound();
    bool openFolderStore(const std::filesystem::path& folder);
    void updateSuspension();

    Options options_;
    std::unique_ptr<PreferenceStore> givenStore_;
    std::unique_ptr<Session> session_;
    int exitCode_ = 0;
};

} // namespace ob::app
