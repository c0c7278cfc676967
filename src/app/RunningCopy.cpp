/*
 * Decides whether this process may run on a data folder, from the state of a lock on it. Where
 * desktop notifications are built in, the lock's identity also gives the bus name: the holder
 * serves it and a later copy calls it, so both arrive at the same name. frontRequested then polls
 * that bus for such calls, so it depends on claim having run first.
 */
#include "app/RunningCopy.h"

#include "engine/core/Log.h"

#if !defined(__EMSCRIPTEN__)
#include "platform/prefs/DataFolderLock.h"
#endif
#if OB_DESKTOP_NOTIFICATIONS
#include "platform/notifications/desktop/InstanceBus.h"
#endif

#include <chrono>
#include <string>

namespace ob::app {

namespace {
#if OB_DESKTOP_NOTIFICATIONS
// A running copy answers within a frame; one that is stopped or hung never does.
constexpr std::chrono::milliseconds kAnswerTime{3000};
#endif
} // namespace

// Keeps the lock for as long as the RunningCopy lives. The bus is declared last and so is
// destroyed before the lock.
struct RunningCopy::Held {
#if !defined(__EMSCRIPTEN__)
    std::unique_ptr<DataFolderLock> lock;
#endif
#if OB_DESKTOP_NOTIFICATIONS
    std::unique_ptr<InstanceBus> bus;
#endif
};

RunningCopy::RunningCopy() : held_(std::make_unique<Held>()) {}
// Defined here because unique_ptr needs the complete Held to destroy it.
RunningCopy::~RunningCopy() = default;

#if defined(__EMSCRIPTEN__)

bool RunningCopy::claim(const std::filesystem::path&) {
    return true;
}

bool RunningCopy::frontRequested() {
    return false;
}

#else

bool RunningCopy::claim(const std::filesystem::path& folder) {
    held_->lock = std::make_unique<DataFolderLock>(folder);
    const DataFolderLock& lock = *held_->lock;
    const std::string where = "\"" + folder.string() + "\"";
    switch (lock.state()) {
    case DataFolderLock::State::Unavailable:
        Log::warning("The data folder " + where + " cannot be locked for this run (" + lock.error() +
                     "); the game runs, but a second copy started on the same folder could overwrite its "
                     "progress. Play with one copy at a time.");
        return true;
    case DataFolderLock::State::Held:
#if OB_DESKTOP_NOTIFICATIONS
    {
        // Without a session bus a second copy still finds the lock; it just cannot call.
        std::string ignored;
        // If this yields null, the run still goes on, and frontRequested just reports false.
        held_->bus = InstanceBus::serve(InstanceBus::busName(lock.identity()), ignored);
    }
#endif
        return true;
    case DataFolderLock::State::HeldElsewhere:
        break;
    }
    // Stands when the build has no bus support or activate finds no bus.
    std::string reason = "no session bus to reach it";
#if OB_DESKTOP_NOTIFICATIONS
    std::string error;
    // Whatever the answer, this copy gives way; the outcome only decides which message is logged.
    switch (InstanceBus::activate(InstanceBus::busName(lock.identity()), kAnswerTime, error)) {
    case InstanceBus::Answer::Activated:
        Log::info("Orbital Bloom is already running on the data folder " + where +
                  "; it was asked to come to the front.");
        return false;
    case InstanceBus::Answer::NoBus:
        break;
    case InstanceBus::Answer::NoAnswer:
        reason = "it did not answer on the session bus: " + error;
        break;
    }
#endif
    Log::info("Orbital Bloom is already running on the data folder " + where + " (" + reason +
              "). Switch to its window, or start this copy with --data-dir DIR to play on another folder.");
    return false;
}

bool RunningCopy::frontRequested() {
#if OB_DESKTOP_NOTIFICATIONS
    // There is no bus before claim, or when the folder could not be locked.
    if (!held_->bus) return false;
    held_->bus->process();
    return held_->bus->takeActivation();
#else
    return false;
#endif
}

#endif

} // namespace ob::app
