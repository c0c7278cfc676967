// Pending reminders in their own table of the preference database, shared by the running game
// and the program the timer starts: whichever claims a reminder first shows it, the other never.
#pragma once

#include "platform/notifications/Notification.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace ob {

class ReminderTable {
public:
    enum class State { Pending, Shown, Dropped, Cancelled, Unknown };

    struct Row {
        ReminderId id = 0;
        WallTime fireTime{};
        std::string title;
        std::string text;
        std::string channel;
        State state = State::Unknown;
    };
    // A pending row whose fire time is not a whole second between the years 2000 and 2200 (or
    // whose identifier is not positive): never converted to a time, only dropped.
    struct DamagedRow {
        ReminderId id = 0;
        std::string fireAt; // as stored, for the warning
    };

    // The running game's table, made in the game's own file if missing. Null, with `error`
    // saying why, when the file cannot be opened or the table made.
    static std::unique_ptr<ReminderTable> open(const std::filesystem::path& file, std::string& error);
    // The table as a timer's program finds it: the file must exist and be the game's own (its
    // mark and tables, checked as the preference store checks them). Nothing is created or
    // changed in it on the way; a save without reminders gives an empty table. Null otherwise,
    // with `error` saying what is wrong with the file ("does not exist", "is not the game's
    // save: ...").
    static std::unique_ptr<ReminderTable> openExisting(const std::filesystem::path& file, std::string& error);
    // A table that lives as long as the object: for a run whose database cannot be written.
    static std::unique_ptr<ReminderTable> inMemory();
    ~ReminderTable();
    ReminderTable(const ReminderTable&) = delete;
    ReminderTable& operator=(const ReminderTable&) = delete;

    bool durable() const { return durable_; }

    // The new reminder's identifier, larger than every one given before; 0 when it cannot be
    // kept (a fire time outside the sane range, identifiers used up, a write refused), with
    // lastError() saying why.
    ReminderId add(const Notification& notification, std::string_view channel);
    const std::string& lastError() const { return lastError_; }
    // Pending -> shown, true for the one caller that made the change.
    bool claim(ReminderId id);
    // Shown -> pending again: the reminder could not be shown after all.
    void unclaim(ReminderId id);
    // Null for a missing row and for a damaged one (see DamagedRow).
    std::optional<Row> find(ReminderId id) const;
    std::vector<Row> pending() const;
    // Every damaged pending row becomes dropped; returns them.
    std::vector<DamagedRow> dropDamaged();
    void drop(ReminderId id);
    // Every pending reminder becomes cancelled; returns their identifiers.
    std::vector<ReminderId> cancelPending();
    // Rows of reminders shown, dropped or cancelled that were due before `time` go, so a table
    // that gains a row at every start of the game stays small. Identifiers still never return.
    void forgetFinishedBefore(WallTime time);

    // The range of fire times a row may hold, in seconds since the epoch (UTC).
    static constexpr std::int64_t kEarliestFireTime = 946'684'800; // 2000-01-01
    static constexpr std::int64_t kLatestFireTime = 7'258'118'400; // 2200-01-01

private:
    ReminderTable(sqlite3* database, bool durable) : database_(database), durable_(durable) {}
    bool setState(ReminderId id, State from, State to);

    sqlite3* database_;
    bool durable_;
    bool hasTable_ = true;
    std::string lastError_;
};

} // namespace ob
