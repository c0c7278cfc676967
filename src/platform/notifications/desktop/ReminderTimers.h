// Transient timers of the user's systemd manager: each runs the game's reminder program at the
// reminder's fire time, so reminders come when the game is closed too.
#pragma once

#include "platform/notifications/Notification.h"
#include "platform/notifications/desktop/SessionBus.h"

#include <string>
#include <vector>

namespace ob {

class ReminderTimers {
public:
    explicit ReminderTimers(SessionBus& bus);

    // Asks for the manager's version; the answer sets state().
    void probe();
    BusServiceState state() const { return state_; }
    // What the manager answered when the state is Slow or Failing.
    const std::string& problem() const { return problem_; }

    // Starts "orbital-bloom-reminder-<id>.timer" firing once at `fireTime` (UTC), running
    // `command` (an argument list; no shell; each argument reaches the program byte for byte)
    // with `environment` ("NAME=value"). Arming a timer
    // that is still there changes nothing.
    void arm(ReminderId id, WallTime fireTime, const std::vector<std::string>& command,
             const std::vector<std::string>& environment);
    void disarm(ReminderId id);

    static std::string unitName(ReminderId id);
    // An argument as the manager must be sent it to run it unchanged: it expands "$NAME" and
    // "${NAME}" in every command it runs, and reads "$$" as one "$". (It expands "%" specifiers
    // only in unit files, and escapes them itself where it writes a transient unit out.)
    static std::string commandArgument(std::string_view argument);
    // The calendar time systemd reads, in UTC: "2027-03-28 01:30:00 UTC".
    static std::string calendarTime(WallTime time);

private:
    SessionBus& bus_;
    BusServiceState state_ = BusServiceState::Unknown;
    std::string problem_;
};

} // namespace ob
