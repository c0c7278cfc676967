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
        int id = 0;
        WallTime fireTime{};
        std::string title;
        std::string text;
        std::string channel;
        State state = State::Unknown;
    };

    // Null, with `error` saying why, when the file cannot be opened or the table made.
    static std::unique_ptr<ReminderTable> open(const std::filesystem::path& file, std::string& error);
    // A table that lives as long as the object: for a run whose database cannot be written.
    static std::unique_ptr<ReminderTable> inMemory();
    ~ReminderTable();
    ReminderTable(const ReminderTable&) = delete;
    ReminderTable& operator=(const ReminderTable&) = delete;

    bool durable() const { return durable_; }

    // The new reminder's identifier, larger than every one given before (0 on failure).
    int add(const Notification& notification, std::string_view channel);
    // Pending -> shown, true for the one caller that made the change.
    bool claim(int id);
    std::optional<Row> find(int id) const;
    std::vector<Row> pending() const;
    void drop(int id);
    // Every pending reminder becomes cancelled; returns their identifiers.
    std::vector<int> cancelPending();
    // Rows of reminders shown, dropped or cancelled that were due before `time` go, so a table
    // that gains a row at every start of the game stays small. Identifiers still never return.
    void forgetFinishedBefore(WallTime time);

  private:
    ReminderTable(sqlite3* database, bool durable) : database_(database), durable_(durable) {}
    bool setState(int id, State from, State to);

    sqlite3* database_;
    bool durable_;
};

} // namespace ob
