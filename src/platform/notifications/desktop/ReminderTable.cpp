// Fire times are whole seconds since the epoch in UTC, so a change of time zone or of summer
// time on the machine never moves a reminder. AUTOINCREMENT keeps identifiers from ever being
// handed out twice, even after rows go.
#include "platform/notifications/desktop/ReminderTable.h"

#include "platform/prefs/PreferenceSchema.h"

#include <chrono>
#include <sqlite3.h>

namespace ob {

namespace {

// No CHECK guards fire_at, and SQLite lets an INTEGER column hold a real or a text, which is why
// reads filter on the stored type. The default state is what add relies on, since its INSERT names
// no state.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS reminders("
                                "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "fire_at INTEGER NOT NULL, "
                                "title TEXT NOT NULL, "
                                "body TEXT NOT NULL, "
                                "channel TEXT NOT NULL, "
                                "state TEXT NOT NULL DEFAULT 'pending')";

// These words are what the state column stores, and the SQL in this file spells 'pending' out as
// well, so changing one here would orphan existing rows. They are literals that live for the whole
// run, which lets setState bind them without a copy.
const char* stateName(ReminderTable::State state) {
    switch (state) {
    case ReminderTable::State::Pending:
        return "pending";
    case ReminderTable::State::Shown:
        return "shown";
    case ReminderTable::State::Dropped:
        return "dropped";
    case ReminderTable::State::Cancelled:
        return "cancelled";
    case ReminderTable::State::Unknown:
        break;
    }
    return "unknown";
}

// Compares against stateName, so both directions share one spelling. A null or unrecognized text
// becomes Unknown, which no claim or drop will match.
ReminderTable::State stateFrom(const unsigned char* text) {
    const std::string_view name = text ? reinterpret_cast<const char*>(text) : "";
    for (auto state : {ReminderTable::State::Pending, ReminderTable::State::Shown,
                       ReminderTable::State::Dropped, ReminderTable::State::Cancelled})
        if (name == stateName(state)) return state;
    return ReminderTable::State::Unknown;
}

std::string column(sqlite3_stmt* statement, int index) {
    // SQLite owns this text and may free it at the next step or finalize, so it is copied into the
    // string.
    const unsigned char* text = sqlite3_column_text(statement, index);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A prepared statement for one use, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        // A failed prepare leaves the pointer null, which callers test through operator bool. That
        // is the normal course for a save without a reminders table: openExisting does not create
        // one, and the queries then report nothing found. Finalizing null does nothing.
        sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// A row's fire time is read only when it is a whole second inside the sane range; anything else
// (a real, a text, the year 9999) would overflow or mislead the conversion to a time point.
#define OB_SANE_ROW "(id > 0 AND typeof(fire_at) = 'integer' AND fire_at BETWEEN 946684800 AND 7258118400)"
// Ends inside a WHERE clause, so users append " AND ..." to narrow it. The bounds repeat
// kEarliestFireTime and kLatestFireTime and must change with them, or add would accept rows that
// can never be read back.
constexpr const char* kSelect =
    "SELECT id, fire_at, title, body, channel, state FROM reminders WHERE " OB_SANE_ROW;
// The exact complement among pending rows: a fire_at of 253402300799 or 'soon' is found here and
// never by kSelect. The cast hands the value over as text, so it is never treated as a time.
constexpr const char* kDamaged =
    "SELECT id, CAST(fire_at AS TEXT) FROM reminders WHERE state = 'pending' AND NOT " OB_SANE_ROW;
#undef OB_SANE_ROW

// Reads by position, so the indexes must follow the column order of kSelect. The conversion to a
// time point relies on that query having checked the range.
ReminderTable::Row readRow(sqlite3_stmt* s) {
    ReminderTable::Row row;
    row.id = sqlite3_column_int64(s, 0);
    row.fireTime = WallTime(std::chrono::seconds(sqlite3_column_int64(s, 1)));
    row.title = column(s, 2);
    row.text = column(s, 3);
    row.channel = column(s, 4);
    row.state = stateFrom(sqlite3_column_text(s, 5));
    return row;
}

// Takes the handle over on failure: it is closed here and null comes back, so callers must not
// touch or close it again. The message is copied before the close because it belongs to the
// connection. The busy time-out comes first so that the statements after it already wait up to 100
// ms for a lock.
sqlite3* prepareDatabase(sqlite3* database, std::string& error) {
    sqlite3_busy_timeout(database, 100);
    // Checkpoints are the preference store's, at its quiet moments.
    if (sqlite3_exec(database, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr,
                     nullptr) != SQLITE_OK ||
        sqlite3_exec(database, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(database);
        sqlite3_close(database);
        return nullptr;
    }
    return database;
}

// The same verdict the preference store reaches before it writes anything.
bool isTheGamesFile(sqlite3* database, std::string& error) {
    const PreferenceSchema::Finding finding = PreferenceSchema::inspect(database);
    switch (finding.verdict) {
    case PreferenceSchema::Verdict::Unreadable:
        error = "cannot be read (" + finding.reason + ")";
        return false;
    case PreferenceSchema::Verdict::Foreign:
        error = "is not the game's save: " + finding.reason;
        return false;
    // An empty database gets past the switch, but still has to carry the mark tested below.
    case PreferenceSchema::Verdict::Empty:
    case PreferenceSchema::Verdict::Ours:
        break;
    }
    if (!finding.marked) {
        error = "is not the game's save: it does not carry the game's mark";
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<ReminderTable> ReminderTable::open(const std::filesystem::path& file, std::string& error) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails; it carries the message and
        // must still be closed. It is null only when memory ran out, and closing null is harmless.
        error = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        return nullptr;
    }
    if (!prepareDatabase(database, error)) return nullptr;
    return std::unique_ptr<ReminderTable>(new ReminderTable(database, true));
}

std::unique_ptr<ReminderTable> ReminderTable::openExisting(const std::filesystem::path& file,
                                                           std::string& error) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        error = "does not exist";
        return nullptr;
    }
    sqlite3* database = nullptr;
    // Without the CREATE flag, a file that vanishes after the check above is not made anew.
    // prepareDatabase is left out on purpose of the same rule: it would set the journal mode and
    // add the table.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error =
            std::string("cannot be opened (") + (database ? sqlite3_errmsg(database) : "out of memory") + ")";
        sqlite3_close(database);
        return nullptr;
    }
    // The running game may hold the file for the moment of a commit.
    sqlite3_busy_timeout(database, 3000);
    if (!isTheGamesFile(database, error)) {
        sqlite3_close(database);
        return nullptr;
    }
    return std::unique_ptr<ReminderTable>(new ReminderTable(database, true));
}

std::unique_ptr<ReminderTable> ReminderTable::inMemory() {
    sqlite3* database = nullptr;
    std::string error;
    // An in-memory database cannot use WAL; SQLite keeps its own journal mode and reports no
    // error, so the same preparation works here.
    if (sqlite3_open(":memory:", &database) != SQLITE_OK || !prepareDatabase(database, error)) return nullptr;
    return std::unique_ptr<ReminderTable>(new ReminderTable(database, false));
}

ReminderTable::~ReminderTable() {
    // SQLite refuses to close while statements are open; each Statement in this file is local to a
    // method, so none is left by now.
    sqlite3_close(database_);
}

ReminderId ReminderTable::add(const Notification& notification, std::string_view channel) {
    // Fractions of a second are cut off, so 12:00:00.9 is stored as 12:00:00. The range is checked
    // on the value that will be stored.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch()).count();
    if (seconds < kEarliestFireTime || seconds > kLatestFireTime) {
        lastError_ =
            "its fire time (" + std::to_string(seconds) + " s after 1970) is outside the years 2000 to 2200";
        return 0;
    }
    Statement s(database_, "INSERT INTO reminders(fire_at, title, body, channel) VALUES(?1, ?2, ?3, ?4)");
    if (!s) {
        lastError_ = sqlite3_errmsg(database_);
        return 0;
    }
    sqlite3_bind_int64(s.get(), 1, seconds);
    sqlite3_bind_text(s.get(), 2, notification.title.data(), static_cast<int>(notification.title.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(s.get(), 3, notification.text.data(), static_cast<int>(notification.text.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(s.get(), 4, channel.data(), static_cast<int>(channel.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.get()) != SQLITE_DONE) {
        // A row at the largest identifier leaves AUTOINCREMENT nothing to give: SQLITE_FULL.
        lastError_ = sqlite3_extended_errcode(database_) == SQLITE_FULL
                         ? std::string("the table has used up its identifiers or the disk is full (") +
                               sqlite3_errmsg(database_) + ")"
                         : std::string(sqlite3_errmsg(database_));
        return 0;
    }
    // This value is kept per connection, so an insert by another program cannot slip in between.
    return sqlite3_last_insert_rowid(database_);
}

// Test and change are one UPDATE, which is what makes a claim exclusive between programs: if two
// claim id 7, the first changes one row and gets true, the second matches none and gets false.
// False can also mean a lock or another error. The change count is read only after SQLITE_DONE,
// since a failed step would leave the count of an earlier statement.
bool ReminderTable::setState(ReminderId id, State from, State to) {
    Statement s(database_, "UPDATE reminders SET state = ?1 WHERE id = ?2 AND state = ?3");
    if (!s) return false;
    sqlite3_bind_text(s.get(), 1, stateName(to), -1, SQLITE_STATIC);
    sqlite3_bind_int64(s.get(), 2, id);
    sqlite3_bind_text(s.get(), 3, stateName(from), -1, SQLITE_STATIC);
    return sqlite3_step(s.get()) == SQLITE_DONE && sqlite3_changes(database_) == 1;
}

bool ReminderTable::claim(ReminderId id) {
    return setState(id, State::Pending, State::Shown);
}

void ReminderTable::unclaim(ReminderId id) {
    // Only a Shown row goes back, so a reminder in any other state is left as it is.
    setState(id, State::Shown, State::Pending);
}

void ReminderTable::drop(ReminderId id) {
    setState(id, State::Pending, State::Dropped);
}

std::optional<ReminderTable::Row> ReminderTable::find(ReminderId id) const {
    // The joined text is a temporary that lives to the end of this statement, long enough because
    // SQLite has compiled it by then.
    Statement s(database_, (std::string(kSelect) + " AND id = ?1").c_str());
    if (!s) return std::nullopt;
    sqlite3_bind_int64(s.get(), 1, id);
    if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
    return readRow(s.get());
}

std::vector<ReminderTable::Row> ReminderTable::pending() const {
    std::vector<Row> rows;
    // Reminders due in the same second come in the order they were added.
    Statement s(database_, (std::string(kSelect) + " AND state = 'pending' ORDER BY fire_at, id").c_str());
    if (!s) return rows;
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        rows.push_back(readRow(s.get()));
    return rows;
}

void ReminderTable::forgetFinishedBefore(WallTime time) {
    // Damaged rows that were dropped go at once: they have no time to wait for.
    Statement s(database_, "DELETE FROM reminders WHERE state != 'pending' AND (fire_at < ?1 OR "
                           "typeof(fire_at) != 'integer' OR fire_at > 7258118400)");
    if (!s) return;
    // Pending rows stay however old they are, and a finished row due exactly at this time stays
    // too.
    sqlite3_bind_int64(s.get(), 1,
                       std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
    sqlite3_step(s.get());
}

std::vector<ReminderTable::DamagedRow> ReminderTable::dropDamaged() {
    std::vector<DamagedRow> rows;
    {
        // The inner block finalizes the query before the updates start, so they do not run against
        // its open read.
        Statement s(database_, kDamaged);
        if (!s) return rows;
        while (sqlite3_step(s.get()) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int64(s.get(), 0), column(s.get(), 1)});
    }
    for (const DamagedRow& row : rows)
        setState(row.id, State::Pending, State::Dropped);
    return rows;
}

std::vector<ReminderId> ReminderTable::cancelPending() {
    std::vector<ReminderId> ids;
    // The list is complete before the first update. A reminder claimed by the other program in
    // between fails setState and is left out of the result.
    for (const Row& row : pending())
        if (setState(row.id, State::Pending, State::Cancelled)) ids.push_back(row.id);
    return ids;
}

} // namespace ob
