// Fire times are whole seconds since the epoch in UTC, so a change of time zone or of summer
// time on the machine never moves a reminder. AUTOINCREMENT keeps identifiers from ever being
// handed out twice, even after rows go.
#include "platform/notifications/desktop/ReminderTable.h"

#include <sqlite3.h>

#include <chrono>

namespace ob {

namespace {

// An existing table is left as it is, so a column changed here does not reach databases already
// created. add() relies on the default state.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS reminders("
                                "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "fire_at INTEGER NOT NULL, "
                                "title TEXT NOT NULL, "
                                "body TEXT NOT NULL, "
                                "channel TEXT NOT NULL, "
                                "state TEXT NOT NULL DEFAULT 'pending')";

// These words are stored in the file, so renaming one makes existing rows read as Unknown.
// 'pending' is also written out in the SQL of this file and must stay the same there.
const char* stateName(ReminderTable::State state) {
    switch (state) {
    case ReminderTable::State::Pending: return "pending";
    case ReminderTable::State::Shown: return "shown";
    case ReminderTable::State::Dropped: return "dropped";
    case ReminderTable::State::Cancelled: return "cancelled";
    case ReminderTable::State::Unknown: break;
    }
    return "unknown";
}

// Tries each known state against stateName(), so the words are kept in one place. NULL or an
// unfamiliar word gives Unknown, which no caller can mistake for Pending.
ReminderTable::State stateFrom(const unsigned char* text) {
    const std::string_view name = text ? reinterpret_cast<const char*>(text) : "";
    for (auto state : {ReminderTable::State::Pending, ReminderTable::State::Shown, ReminderTable::State::Dropped,
                       ReminderTable::State::Cancelled})
        if (name == stateName(state)) return state;
    return ReminderTable::State::Unknown;
}

// Copies the text, because SQLite's pointer is valid only until the statement steps on or is
// finalized. NULL becomes an empty string.
std::string column(sqlite3_stmt* statement, int index) {
    const unsigned char* text = sqlite3_column_text(statement, index);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A prepared statement for one use, finalized when it goes out of scope.
class Statement {
  public:
    // When preparing fails the pointer stays null, which callers test through the bool conversion;
    // finalizing null does nothing.
    Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

// readRow() reads these columns by position, so both must change together.
constexpr const char* kSelect = "SELECT id, fire_at, title, body, channel, state FROM reminders";

ReminderTable::Row readRow(sqlite3_stmt* s) {
    ReminderTable::Row row;
    row.id = sqlite3_column_int(s, 0);
    row.fireTime = WallTime(std::chrono::seconds(sqlite3_column_int64(s, 1)));
    row.title = column(s, 2);
    row.text = column(s, 3);
    row.channel = column(s, 4);
    row.state = stateFrom(sqlite3_column_text(s, 5));
    return row;
}

// Takes over the connection on failure: it is closed here and null is returned, so callers must
// not close it again.
sqlite3* prepareDatabase(sqlite3* database, std::string& error) {
    // Another process may hold a lock on the same file, so statements retry for up to 100 ms
    // before they fail as busy. It is set first so that the setup below waits too.
    sqlite3_busy_timeout(database, 100);
    // Checkpoints are the preference store's, at its quiet moments.
    if (sqlite3_exec(database, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(database, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection and must be copied before the close.
        error = sqlite3_errmsg(database);
        sqlite3_close(database);
        return nullptr;
    }
    return database;
}

} // namespace

std::unique_ptr<ReminderTable> ReminderTable::open(const std::filesystem::path& file, std::string& error) {
    sqlite3* database = nullptr;
    // SQLite usually hands back a connection even when opening fails. It carries the error text
    // and still has to be closed; it is null only when memory ran out.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        return nullptr;
    }
    if (!prepareDatabase(database, error)) return nullptr;
    return std::unique_ptr<ReminderTable>(new ReminderTable(database, true));
}

// The rows live only as long as this connection, and no other process can see them.
std::unique_ptr<ReminderTable> ReminderTable::inMemory() {
    sqlite3* database = nullptr;
    std::string error;
    if (sqlite3_open(":memory:", &database) != SQLITE_OK || !prepareDatabase(database, error)) return nullptr;
    return std::unique_ptr<ReminderTable>(new ReminderTable(database, false));
}

ReminderTable::~ReminderTable() { sqlite3_close(database_); }

int ReminderTable::add(const Notification& notification, std::string_view channel) {
    Statement s(database_, "INSERT INTO reminders(fire_at, title, body, channel) VALUES(?1, ?2, ?3, ?4)");
    if (!s) return 0;
    // Fractions of a second are cut off: a fire time of 1000.9 s is stored as 1000. A reminder
    // read back after a restart can thus fall due up to a second earlier than in the run that
    // scheduled it.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch());
    sqlite3_bind_int64(s.get(), 1, seconds.count());
    sqlite3_bind_text(s.get(), 2, notification.title.data(), static_cast<int>(notification.title.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s.get(), 3, notification.text.data(), static_cast<int>(notification.text.size()), SQLITE_TRANSIENT);
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    sqlite3_bind_text(s.get(), 4, channel.data(), static_cast<int>(channel.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.get()) != SQLITE_DONE) return 0;
    // The last row number is kept per connection, so an insert by another process cannot be
    // returned here.
    return static_cast<int>(sqlite3_last_insert_rowid(database_));
}

// The old state is tested inside the UPDATE itself, so test and change are one atomic step across
// processes. If the game and a timer's program both claim reminder 7, the first changes one row
// and gets true; the second finds it 'shown', changes none and gets false.
bool ReminderTable::setState(int id, State from, State to) {
    Statement s(database_, "UPDATE reminders SET state = ?1 WHERE id = ?2 AND state = ?3");
    if (!s) return false;
    sqlite3_bind_text(s.get(), 1, stateName(to), -1, SQLITE_STATIC);
    sqlite3_bind_int(s.get(), 2, id);
    sqlite3_bind_text(s.get(), 3, stateName(from), -1, SQLITE_STATIC);
    // The change count is read only after the step succeeds, since otherwise it would still
    // describe an earlier statement.
    return sqlite3_step(s.get()) == SQLITE_DONE && sqlite3_changes(database_) == 1;
}

// False also covers an unknown identifier and a database that stayed busy, so it does not prove
// that someone else showed the reminder.
bool ReminderTable::claim(int id) { return setState(id, State::Pending, State::Shown); }

// The result is ignored: a row that is no longer pending keeps the state it has.
void ReminderTable::drop(int id) { setState(id, State::Pending, State::Dropped); }

// Finds a row in whatever state it is, so callers check the state themselves.
std::optional<ReminderTable::Row> ReminderTable::find(int id) const {
    Statement s(database_, (std::string(kSelect) + " WHERE id = ?1").c_str());
    if (!s) return std::nullopt;
    sqlite3_bind_int(s.get(), 1, id);
    if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
    return readRow(s.get());
}

std::vector<ReminderTable::Row> ReminderTable::pending() const {
    std::vector<Row> rows;
    // Earliest first, with the identifier settling equal fire times in the order they were added.
    Statement s(database_, (std::string(kSelect) + " WHERE state = 'pending' ORDER BY fire_at, id").c_str());
    if (!s) return rows;
    while (sqlite3_step(s.get()) == SQLITE_ROW) rows.push_back(readRow(s.get()));
    return rows;
}

// Age is measured by fire time, not by when the reminder finished. With a cutoff of 1000, a shown
// row at 999 goes and one at 1000 stays; pending rows stay however old they are.
void ReminderTable::forgetFinishedBefore(WallTime time) {
    Statement s(database_, "DELETE FROM reminders WHERE state != 'pending' AND fire_at < ?1");
    if (!s) return;
    sqlite3_bind_int64(s.get(), 1, std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
    sqlite3_step(s.get());
}

std::vector<int> ReminderTable::cancelPending() {
    std::vector<int> ids;
    // pending() returns copies and has finished its query before the first update. Each row then
    // goes through setState(), so one claimed in between is left out of the result.
    for (const Row& row : pending())
        if (setState(row.id, State::Pending, State::Cancelled)) ids.push_back(row.id);
    return ids;
}

} // namespace ob
