/*
 * Tracks a reminder in two places: a row in the reminder table, which settles who may show it, and
 * an entry in pending_, which tells this run when to look at it. The constructor tidies the table,
 * loads what is still to come, and probes the notification service and the systemd manager without
 * waiting for them. poll() then takes in their answers, warns once about what is lacking, passes
 * waiting ids to the timers and delivers what is due. A row is claimed before it is shown, so that
 * the game and the timer's program do not both show it.
 */
#include "platform/notifications/desktop/DesktopNotificationService.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "platform/notifications/desktop/DesktopNotifier.h"
#include "platform/notifications/desktop/ReminderTable.h"
#include "platform/notifications/desktop/ReminderTimers.h"
#include "platform/notifications/desktop/SessionBus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ob {

namespace {

// Measured back from the clock at start-up: a game started on day 10 at noon asks the table to
// forget what finished before day 3 at noon.
constexpr auto kKeepFinished = std::chrono::hours(24 * 7);

// What the timer's program needs to reach this desktop session hours later.
std::vector<std::string> sessionEnvironment() {
    // A variable that is not set is left out instead of being passed on empty; a set one becomes
    // an entry such as DISPLAY=:0.
    std::vector<std::string> environment;
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    return environment;
}

// A service that is there but slow or failing is told apart from one that is not there.
std::string serviceProblem(BusServiceState state, const char* service, const std::string& answer,
                           double answerSeconds) {
    char seconds[32];
    // %g drops trailing zeros: an answer time of 25000 ms comes in as 25.0 and prints as 25, one
    // of 1500 ms prints as 1.5.
    std::snprintf(seconds, sizeof seconds, "%g", answerSeconds);
    switch (state) {
    case BusServiceState::Missing:
        return std::string("no ") + service + " on the session bus";
    case BusServiceState::Slow:
        return std::string("the ") + service + " on the session bus did not answer within " + seconds +
               " s (" + printableText(answer) + ")";
    case BusServiceState::Failing:
        return std::string("the ") + service + " on the session bus answered with an error (" +
               printableText(answer) + ")";
    case BusServiceState::Unknown:
    case BusServiceState::Available:
        break;
    }
    return "";
}

} // namespace

DesktopNotificationService::DesktopNotificationService(DesktopNotificationSettings settings)
    : settings_(std::move(settings)) {
    std::string error;
    if (settings_.database.empty()) {
        table_ = ReminderTable::inMemory();
    } else if (!(table_ = ReminderTable::open(settings_.database, error))) {
        tableProblem_ = "the reminder table in \"" + settings_.database.string() + "\" cannot be opened (" +
                        error + "), so reminders are forgotten when the game closes";
        table_ = ReminderTable::inMemory();
    }

    // Looked up before the clean-up below, which could remove the very row the player clicked on.
    if (settings_.openedBy && table_)
        if (auto row = table_->find(*settings_.openedBy))
            intent_ = ReceivedNotification{row->id, row->channel, row->title, row->text};

    // Reminders whose time came while the game was closed and that no timer showed are stale by
    // now; the others get their timers again (they do not outlive a log-out).
    if (table_) {
        dropDamagedRows();
        const WallTime time = now();
        table_->forgetFinishedBefore(time - kKeepFinished);
        for (const ReminderTable::Row& row : table_->pending()) {
            if (row.fireTime <= time) {
                table_->drop(row.id);
            } else {
                // Both lists are needed: pending_ lets this run deliver the reminder itself,
                // toArm_ holds the id until the systemd manager has answered its probe.
                pending_.push_back({row.id, row.fireTime});
                toArm_.push_back(row.id);
            }
        }
    }

    std::string busError;
    bus_ = SessionBus::open(busError);
    if (!bus_) {
        warnOnce("no session bus (" + busError + ")" + (tableProblem_.empty() ? "" : "; " + tableProblem_));
        settled_ = true;
        return;
    }
    // Set before the probes, which are the first calls made on this bus.
    bus_->setAnswerTime(settings_.answerTime);
    notifier_ = std::make_unique<DesktopNotifier>(*bus_);
    timers_ = std::make_unique<ReminderTimers>(*bus_);
    notifier_->probe();
    timers_->probe();
}

DesktopNotificationService::~DesktopNotificationService() {
    // Timers asked for in the last frame are still sent.
    if (bus_) armWaiting();
    // The notifier holds a plain reference to the bus, so the bus must be the last of the three to
    // go.
    timers_.reset();
    notifier_.reset();
    bus_.reset();
}

WallTime DesktopNotificationService::now() const {
    // Calling an empty std::function throws, hence the test.
    return settings_.clock ? settings_.clock() : WallClock::now();
}

void DesktopNotificationService::registerChannel(const NotificationChannel& channel) {
    auto same =
        std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (same != channels_.end())
        *same = channel;
    else
        channels_.push_back(channel);
}

ReminderId DesktopNotificationService::schedule(const Notification& notification, std::string_view channel) {
    if (!table_) return 0;
    const ReminderId id = table_->add(notification, channel);
    if (id == 0) {
        if (!scheduleWarned_)
            Log::warning("A reminder could not be scheduled: " + table_->lastError() +
                         ". Reminders will not come until the reminder schedule in the data folder can take "
                         "new ones.");
        scheduleWarned_ = true;
        return 0;
    }
    // No timer is asked for here. The id waits in toArm_ for the next poll() or the destructor, so
    // a reminder cancelled before then never reaches systemd.
    pending_.push_back({id, notification.fireTime});
    // The timer's command carries just the id, and another process has to find the row by it; a
    // table in memory would be gone by then.
    if (table_->durable()) toArm_.push_back(id);
    return id;
}

void DesktopNotificationService::cancelPending() {
    if (!table_) return;
    for (ReminderId id : table_->cancelPending())
        if (timers_ && timers_->state() == BusServiceState::Available) timers_->disarm(id);
    // Emptied along with the table's rows, or deliverDue() would go on trying to claim reminders
    // that were cancelled.
    pending_.clear();
    toArm_.clear();
}

std::vector<std::string> DesktopNotificationService::deliveryCommand(ReminderId id) const {
    // For program /opt/game, id 7 and data directory /data this gives /opt/game --deliver-reminder
    // 7 --data-dir /data, with each word an element of its own.
    std::vector<std::string> command{settings_.program, "--deliver-reminder", std::to_string(id)};
    if (!settings_.dataDirectory.empty()) {
        command.push_back("--data-dir");
        command.push_back(settings_.dataDirectory);
    }
    return command;
}

void DesktopNotificationService::poll() {
    // Runs first because the answers it handles change the states that the three steps below read.
    // Once the bus is lost the clients are null, and deliverDue() passes due reminders straight to
    // the subscribers.
    if (bus_ && !bus_->process()) {
        warnOnce("the session bus went away");
        timers_.reset();
        notifier_.reset();
        bus_.reset();
    }
    settle();
    armWaiting();
    deliverDue();
}

void DesktopNotificationService::settle() {
    if (settled_ || !notifier_ || !timers_) return;
    // Waits for both probes so that a single warning can name everything that is lacking;
    // warnOnce() would swallow a second one.
    if (notifier_->state() == BusServiceState::Unknown || timers_->state() == BusServiceState::Unknown)
        return;
    settled_ = true;
    std::string problems;
    auto add = [&problems](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
    const double seconds = std::chrono::duration<double>(bus_->answerTime()).count();
    const std::string notifications =
        serviceProblem(notifier_->state(), "notification service", notifier_->problem(), seconds);
    if (!notifications.empty()) add(notifications);
    // With both services missing and the table fine, the joined text reads: no notification
    // service on the session bus; no systemd user manager on the session bus to show them after
    // the game closes.
    const std::string timers =
        serviceProblem(timers_->state(), "systemd user manager", timers_->problem(), seconds);
    if (!timers.empty())
        add(timers +
            (timers_->state() == BusServiceState::Missing ? " to show them after the game closes" : ""));
    if (!tableProblem_.empty()) add(tableProblem_);
    if (!problems.empty()) warnOnce(problems);
}

void DesktopNotificationService::armWaiting() {
    // Three cases meet here. While the manager has not answered, the ids are kept for a later
    // frame; if it turned out missing, slow or failing, they are discarded; if it is available,
    // the code below arms them.
    if (toArm_.empty() || !timers_ || timers_->state() != BusServiceState::Available) {
        const bool answered = timers_ && timers_->state() != BusServiceState::Unknown;
        if (answered && timers_->state() != BusServiceState::Available) toArm_.clear();
        return;
    }
    const std::vector<std::string> environment = sessionEnvironment();
    for (ReminderId id : toArm_) {
        auto it =
            std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
        // An id may have left pending_ while it waited here, because deliverDue() removes a
        // reminder without touching toArm_. Such an id needs no timer any more.
        if (it != pending_.end()) timers_->arm(id, it->fireTime, deliveryCommand(id), environment);
    }
    toArm_.clear();
}

void DesktopNotificationService::deliverDue() {
    // pending_ is filled only where table_ has been checked, so past this line table_ can be used
    // without a test.
    if (pending_.empty()) return;
    const WallTime time = now();
    // Until the notification service has answered, a due reminder waits: claimed now, it could
    // no longer be shown by its timer.
    const bool serviceKnown = !notifier_ || notifier_->state() != BusServiceState::Unknown;
    // The size is read afresh on each round because a handler called below may schedule a reminder
    // or cancel them all, which changes pending_ under the loop.
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].fireTime > time || !serviceKnown) {
            ++i;
            continue;
        }
        const ReminderId id = pending_[i].id;
        // Removed before any handler runs, while i is still valid. The next entry slides into
        // place i, so i is not raised: with A due and B later, B is looked at next at index 0.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        // A failed claim means the row is no longer free to take. The row is then read again to
        // tell a reminder its timer has shown, which the game still hears of, from one that ended
        // otherwise, which is skipped.
        const bool claimed = table_->claim(id);
        const std::optional<ReminderTable::Row> row = table_->find(id);
        // Shown by its timer a moment ago: it did arrive while the game runs, so the game hears of
        // it, but the desktop does not show it again.
        if (!row || (!claimed && row->state != ReminderTable::State::Shown)) continue;
        const ReceivedNotification reminder{row->id, row->channel, row->title, row->text};
        if (claimed && notifier_ && notifier_->state() == BusServiceState::Available)
            show(reminder);
        else
            deliverToSubscribers(reminder);
    }
}

// The game hears of a reminder it shows once the desktop has it; one the service refuses is
// no longer claimed, so that its timer may still show it.
void DesktopNotificationService::show(const ReceivedNotification& reminder) {
    // The answer may come frames later, so the lambda takes its own copy of the reminder.
    notifier_->show(reminder.title, reminder.text, false,
                    [this, reminder](std::uint32_t shownAs, const std::string& problem) {
                        if (shownAs == 0) {
                            // This run does not try again by itself: deliverDue() has already
                            // taken the id out of pending_.
                            table_->unclaim(reminder.id);
                            Log::warning("Reminder " + std::to_string(reminder.id) +
                                         " could not be shown: the notification service answered " +
                                         printableText(problem) + ". It stays pending.");
                            return;
                        }
                        // The desktop has the notification now, so the timer has nothing left to
                        // do.
                        if (timers_ && timers_->state() == BusServiceState::Available)
                            timers_->disarm(reminder.id);
                        deliverToSubscribers(reminder);
                    });
}

void DesktopNotificationService::dropDamagedRows() {
    // Uses table_ unchecked; the constructor calls it inside its own test for null.
    const std::vector<ReminderTable::DamagedRow> damaged = table_->dropDamaged();
    if (damaged.empty()) return;
    Log::warning(
        std::to_string(damaged.size()) + " saved reminder(s) in \"" + settings_.database.string() +
        "\" were damaged and were dropped (the first: number " + std::to_string(damaged[0].id) +
        ", due at \"" + printableText(damaged[0].fireAt) +
        "\"; a reminder's number is positive and its time a second between the years 2000 and 2200).");
}

void DesktopNotificationService::warnOnce(const std::string& problems) {
    // The first problem uses up the warning for this service's lifetime: a bus lost after settle()
    // has reported something is not logged again.
    if (warned_) return;
    warned_ = true;
    Log::warning(
        "Reminders will show only while the game runs: " + problems +
        ". Start the game from a desktop session with a notification service to get them after it closes.");
}

} // namespace ob
