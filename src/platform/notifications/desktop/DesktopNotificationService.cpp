/*
 * Keeps each reminder in a table and lets two sides compete to show it: this process while it
 * runs, and a timer's program afterwards. Scheduling writes a row, remembers it in pending_ and
 * queues its timer in toArm_. Each poll() first processes the bus, then reports what is missing,
 * arms queued timers and delivers what fell due. The claim on the row decides which side shows the
 * reminder, so it must come before showing. Bus clients answer asynchronously, and their Unknown
 * state holds back both arming and delivery until the answer is in.
 */
#include "platform/notifications/desktop/DesktopNotificationService.h"

#include "engine/core/Log.h"
#include "platform/notifications/desktop/DesktopNotifier.h"
#include "platform/notifications/desktop/ReminderTable.h"
#include "platform/notifications/desktop/ReminderTimers.h"
#include "platform/notifications/desktop/SessionBus.h"

#include <algorithm>
#include <cstdlib>

namespace ob {

namespace {

// Rows of finished reminders are deleted at startup once their fire time is more than seven days
// past.
constexpr auto kKeepFinished = std::chrono::hours(24 * 7);

// What the timer's program needs to reach this desktop session hours later.
std::vector<std::string> sessionEnvironment() {
    // Variables that are not set are left out, so the timer's program never gets an empty entry in
    // their place.
    std::vector<std::string> environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    return environment;
}

} // namespace

DesktopNotificationService::DesktopNotificationService(DesktopNotificationSettings settings)
    : settings_(std::move(settings)) {
    std::string error;
    table_ = ReminderTable::open(settings_.database, error);
    if (!table_) {
        tableProblem_ = "the reminder table in \"" + settings_.database.string() + "\" cannot be opened (" + error +
                        "), so reminders are forgotten when the game closes";
        // The in-memory table keeps scheduling and delivery working for this run. It can fail to
        // open too, hence the null checks on table_ elsewhere.
        table_ = ReminderTable::inMemory();
    }

    // Looked up before old rows are deleted below: a notification clicked eight days after its
    // fire time would otherwise find no row and give no intent.
    if (settings_.openedBy && table_)
        if (auto row = table_->find(*settings_.openedBy)) intent_ = ReceivedNotification{row->id, row->channel, row->title, row->text};

    // Reminders whose time came while the game was closed and that no timer showed are stale by
    // now; the others get their timers again (they do not outlive a log-out).
    if (table_) {
        const WallTime time = now();
        table_->forgetFinishedBefore(time - kKeepFinished);
        for (const ReminderTable::Row& row : table_->pending()) {
            if (row.fireTime <= time) {
                table_->drop(row.id);
            } else {
                pending_.push_back({row.id, row.fireTime});
                toArm_.push_back(row.id);
            }
        }
    }

    std::string busError;
    bus_ = SessionBus::open(busError);
    if (!bus_) {
        warnOnce("no session bus (" + busError + ")" + (tableProblem_.empty() ? "" : "; " + tableProblem_));
        // Without a bus no client will ever answer, so there is nothing left for settle() to wait
        // for.
        settled_ = true;
        return;
    }
    notifier_ = std::make_unique<DesktopNotifier>(*bus_);
    timers_ = std::make_unique<ReminderTimers>(*bus_);
    notifier_->probe();
    timers_->probe();
}

DesktopNotificationService::~DesktopNotificationService() {
    // Timers asked for in the last frame are still sent.
    if (bus_) armWaiting();
    // The clients were built on a reference to the bus, so they go before it.
    timers_.reset();
    notifier_.reset();
    bus_.reset();
}

WallTime DesktopNotificationService::now() const { return settings_.clock ? settings_.clock() : WallClock::now(); }

void DesktopNotificationService::registerChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (same != channels_.end()) *same = channel;
    else channels_.push_back(channel);
}

int DesktopNotificationService::schedule(const Notification& notification, std::string_view channel) {
    if (!table_) return 0;
    const int id = table_->add(notification, channel);
    if (id == 0) return 0;
    // Remembered even when no timer can be armed, because deliverDue() works from this list alone.
    pending_.push_back({id, notification.fireTime});
    // A timer's program is another process and reads the row from the database file, so a reminder
    // held only in memory gets no timer.
    if (table_->durable()) toArm_.push_back(id);
    return id;
}

void DesktopNotificationService::cancelPending() {
    if (!table_) return;
    // The table returns just the reminders this call cancelled; one that a timer's program has
    // claimed meanwhile keeps its state. A timer that still fires for a cancelled row finds it no
    // longer pending and shows nothing.
    for (int id : table_->cancelPending())
        if (timers_ && timers_->state() == BusServiceState::Available) timers_->disarm(id);
    pending_.clear();
    toArm_.clear();
}

// An argument list, not a shell line. Reminder 7 without a data directory gives the program,
// "--deliver-reminder" and "7".
std::vector<std::string> DesktopNotificationService::deliveryCommand(int id) const {
    std::vector<std::string> command{settings_.program, "--deliver-reminder", std::to_string(id)};
    if (!settings_.dataDirectory.empty()) {
        command.push_back("--data-dir");
        command.push_back(settings_.dataDirectory);
    }
    return command;
}

void DesktopNotificationService::poll() {
    // After the bus is lost the null clients turn off arming and desktop display, while
    // deliverDue() goes on serving the game's own handlers.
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
    // Both answers are awaited so that the single warning can name every problem at once.
    if (notifier_->state() == BusServiceState::Unknown || timers_->state() == BusServiceState::Unknown) return;
    settled_ = true;
    std::string problems;
    auto add = [&problems](const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; };
    if (notifier_->state() == BusServiceState::Missing) add("no notification service on the session bus");
    if (timers_->state() == BusServiceState::Missing)
        add("no systemd user manager to show them after the game closes");
    if (!tableProblem_.empty()) add(tableProblem_);
    if (!problems.empty()) warnOnce(problems);
}

void DesktopNotificationService::armWaiting() {
    if (toArm_.empty() || !timers_ || timers_->state() != BusServiceState::Available) {
        // Missing is a final answer, so the queue is emptied; while the state is Unknown it is
        // kept for a later frame.
        if (timers_ && timers_->state() == BusServiceState::Missing) toArm_.clear();
        return;
    }
    const std::vector<std::string> environment = sessionEnvironment();
    for (int id : toArm_) {
        // A reminder delivered since it was queued is no longer in pending_ and needs no timer.
        auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
        if (it != pending_.end()) timers_->arm(id, it->fireTime, deliveryCommand(id), environment);
    }
    toArm_.clear();
}

void DesktopNotificationService::deliverDue() {
    if (pending_.empty()) return;
    const WallTime time = now();
    // Until the notification service has answered, a due reminder waits: claimed now, it could
    // no longer be shown by its timer.
    const bool serviceKnown = !notifier_ || notifier_->state() != BusServiceState::Unknown;
    // The index moves on only past entries that stay. With fire times 10, 50, 20 and the time at
    // 30, the first is erased, 50 moves to index 0 and is passed, and 20 is erased at index 1.
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].fireTime > time || !serviceKnown) {
            ++i;
            continue;
        }
        const int id = pending_[i].id;
        // Removed before the handlers run, since they may schedule or cancel and so change this
        // list.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        // Fails when a timer's program took the row first; the state read next tells that case
        // from a cancelled or dropped one.
        const bool claimed = table_->claim(id);
        const std::optional<ReminderTable::Row> row = table_->find(id);
        // Shown by its timer a moment ago: it did arrive while the game runs, so the game hears of
        // it, but the desktop does not show it again.
        if (!row || (!claimed && row->state != ReminderTable::State::Shown)) continue;
        if (claimed && notifier_ && notifier_->state() == BusServiceState::Available) {
            notifier_->show(row->title, row->text, false, [](std::uint32_t) {});
            // The reminder has been shown, so its timer would only start a program that finds the
            // row taken.
            if (timers_ && timers_->state() == BusServiceState::Available) timers_->disarm(id);
        }
        deliverToSubscribers({row->id, row->channel, row->title, row->text});
    }
}

void DesktopNotificationService::warnOnce(const std::string& problems) {
    if (warned_) return;
    warned_ = true;
    Log::warning("Reminders will show only while the game runs: " + problems +
                 ". Start the game from a desktop session with a notification service to get them after it closes.");
}

} // namespace ob
