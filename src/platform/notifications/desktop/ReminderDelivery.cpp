/*
 * Shows one saved reminder as a desktop notification and records how that ended in a single
 * outcome. The constructor checks the save, then the row, then the bus, and settles the outcome at
 * the first that fails; otherwise it probes the notification service and stays Running. From there
 * step and wait are called in turn until the outcome leaves Running: step handles bus traffic and,
 * once the service is available, claims the row and shows it. Clicks, closes and refusals reach
 * the outcome through callbacks set up here.
 */
#include "platform/notifications/desktop/ReminderDelivery.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "platform/notifications/desktop/DesktopNotifier.h"
#include "platform/notifications/desktop/ReminderTable.h"
#include "platform/notifications/desktop/SessionBus.h"

#include <chrono>
#include <cstdint>

namespace ob {

ReminderDelivery::ReminderDelivery(Settings settings) : settings_(std::move(settings)) {
    const std::string number = std::to_string(settings_.id);
    std::string error;
    table_ = ReminderTable::openExisting(settings_.database, error);
    if (!table_) {
        Log::error(
            "Reminder " + number + " cannot be shown: the saved data \"" + settings_.database.string() +
            "\" " + error +
            "; nothing was changed there. Its timer was set by a game that kept its data in that folder.");
        outcome_ = Outcome::Refused;
        return;
    }
    // Damaged rows go first because find skips them: a reminder with an unusable fire time ends
    // below as not in the saved data.
    if (const auto damaged = table_->dropDamaged(); !damaged.empty())
        Log::warning(std::to_string(damaged.size()) + " damaged saved reminder(s) were dropped.");
    const auto row = table_->find(settings_.id);
    if (!row || row->state != ReminderTable::State::Pending) {
        Log::info("Reminder " + number +
                  (row ? " was already shown or cancelled" : " is not in the saved data") +
                  "; nothing to show.");
        outcome_ = Outcome::NotShown;
        return;
    }
    bus_ = SessionBus::open(error);
    if (!bus_) {
        Log::warning("The reminder cannot be shown: no session bus (" + error + ").");
        outcome_ = Outcome::NotShown;
        return;
    }
    // The bus sends calls with a time-out of 0, which sd-bus replaces by this default, so it is
    // set before the probe goes out.
    bus_->setAnswerTime(settings_.answerTime);
    notifier_ = std::make_unique<DesktopNotifier>(*bus_);
    notifier_->onAction([this](std::uint32_t id, const std::string& action) {
        // A click counts even after a close was noted, while a close counts only while still
        // Running, so when both arrive in one step the outcome is Opened in either order.
        if (showing_ && id == shownAs_ && action == DesktopNotifier::kOpenAction) outcome_ = Outcome::Opened;
    });
    notifier_->onClosed([this](std::uint32_t id) {
        if (showing_ && id == shownAs_ && outcome_ == Outcome::Running) outcome_ = Outcome::Closed;
    });
    notifier_->probe();
}

ReminderDelivery::~ReminderDelivery() {
    // The notifier was built on the bus, so it goes while the bus still exists.
    notifier_.reset();
    bus_.reset();
}

void ReminderDelivery::step() {
    if (outcome_ != Outcome::Running || !bus_) return;
    if (!bus_->process()) {
        outcome_ = showing_ ? Outcome::Closed : Outcome::NotShown;
        return;
    }
    if (!showing_ && notifier_->state() == BusServiceState::Missing) {
        Log::warning("The reminder cannot be shown: no notification service on the session bus.");
        outcome_ = Outcome::NotShown;
    } else if (!showing_ && notifier_->state() != BusServiceState::Unknown &&
               notifier_->state() != BusServiceState::Available) {
        // Nothing was claimed yet, so the row is still Pending without any undoing.
        Log::warning(
            "Reminder " + std::to_string(settings_.id) + " cannot be shown: the notification service " +
            (notifier_->state() == BusServiceState::Slow ? "did not answer in time (" : "answered (") +
            printableText(notifier_->problem()) + "). It stays pending.");
        outcome_ = Outcome::Failed;
    } else if (!showing_ && notifier_->state() == BusServiceState::Available) {
        showClaimed();
    }
}

void ReminderDelivery::showClaimed() {
    // Set before anything can fail, so step never comes back here and the reminder is sent at most
    // once.
    showing_ = true;
    // Claimed only once it can be shown; the game, if it runs, finds it taken.
    if (!table_->claim(settings_.id)) {
        outcome_ = Outcome::NotShown;
        return;
    }
    const auto row = table_->find(settings_.id);
    if (!row) {
        outcome_ = Outcome::NotShown;
        return;
    }
    notifier_->show(row->title, row->text, true, [this](std::uint32_t id, const std::string& problem) {
        shownAs_ = id;
        if (id != 0) return;
        table_->unclaim(settings_.id);
        Log::warning("Reminder " + std::to_string(settings_.id) +
                     " could not be shown: the notification service answered " + printableText(problem) +
                     ". It stays pending.");
        outcome_ = Outcome::Failed;
    });
}

void ReminderDelivery::wait() {
    if (bus_ && outcome_ == Outcome::Running) bus_->wait(std::chrono::seconds(1));
}

std::vector<std::string> ReminderDelivery::gameCommand() const {
    // Id 7 with data directory /d gives the program, --opened-by-reminder, 7, --data-dir, /d.
    std::vector<std::string> command{settings_.program, "--opened-by-reminder", std::to_string(settings_.id)};
    if (!settings_.dataDirectory.empty()) {
        command.push_back("--data-dir");
        command.push_back(settings_.dataDirectory);
    }
    return command;
}

} // namespace ob
