// What `orbital-bloom --deliver-reminder <id>` does when its timer fires: claims the reminder
// (so the game, if it runs, does not show it too), shows it, and waits for it to be clicked,
// which opens the game with that reminder as its intent, or closed. Driven step by step.
#pragma once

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
    };

    struct Settings {
        std::filesystem::path database;
        std::string program;
        std::string dataDirectory;
        int id = 0;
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
