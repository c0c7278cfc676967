// One game per data folder on the desktop: the first copy locks the folder for its whole run and
// answers on the session bus; a later copy on the same folder asks it to come to the front and
// steps aside without writing anything. The browser build has no lock (its tabs are handled by
// the page).
#pragma once

#include <filesystem>
#include <memory>

namespace ob::app {

class RunningCopy {
public:
    RunningCopy();
    ~RunningCopy();
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // True when this process is the folder's one writer (or no lock can be had there: one
    // warning, and the run goes on). False when another copy runs on it: that copy was asked to
    // come to the front and one info line says so; this process must stop without writing.
    bool claim(const std::filesystem::path& folder);
    // Once per frame: true when another copy asked this one to come to the front.
    bool frontRequested();

private:
    // The lock and the bus name, as far as the build has them.
    struct Held;
    std::unique_ptr<Held> held_;
};

} // namespace ob::app
