// What `orbital-bloom --deliver-reminder <id>` does when its timer fires: claims the reminder
// (so the game, if it runs, does not show it too), shows it, and waits for it to be clicked,
// which opens the game with that reminder as its intent, or closed. Driven step by step.
#pragma once

#include "platform/notifications/Notification.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ob {

class DesktopNotifier;
class ReminderTable;
class SessionBus;

class ReminderDelivery {
public:
    enum class Outcome {
        Running,
        NotShown, // already shown, cancelled, dropped or unknown; or nowhere to show it
        Closed, // shown, then dismissed or expired
        Opened, // shown and clicked: start gameCommand()
        Refused, // the save is missing or not the game's: left untouched
        Failed, // the notification service refused it or did not answer: it stays pending
    };

    struct Settings {
        std::filesystem::path database;
        std::string program;
        std::string dataDirectory;
        ReminderId id = 0;
        std::chrono::milliseconds answerTime{25'000};
    };

    explicit ReminderDelivery(Settings settings);
    ~ReminderDelivery();
    ReminderDelivery(const ReminderDelivery&) = delete;
    ReminderDelivery& operator=(const ReminderDelivery&) = delete;

    // Handles what arrived on the bus, without waiting.
    void step();
    // Waits for the bus at most a second (nothing else runs in this program).
    void wait();
    Outcome outcome() const { return outcome_; }
    // The game with this reminder as the intent that opened it.
    std::vector<std::string> gameCommand() const;

private:
    void showClaimed();

    Settings settings_;
    Outcome outcome_ = Outcome::Running;
    std::uint32_t shownAs_ = 0;
    std::unique_ptr<ReminderTable> table_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<DesktopNotifier> notifier_;
    bool showing_ = false;
};

} // namespace ob
