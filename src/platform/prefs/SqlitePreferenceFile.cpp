/*
 * Reads all values of a preference file through a read-only connection and sorts each way it can
 * go wrong into an outcome. Control runs from opening the file to the schema verdict, then the
 * quick check, and only then to the rows, so no value comes from a file that failed an earlier
 * step. The row loader also serves the store, on a connection of the store's own; it neither opens
 * nor closes one.
 */
#include "platform/prefs/SqlitePreferenceFile.h"

#include "platform/prefs/PreferenceSchema.h"
#include "platform/prefs/PreferenceTable.h"
#include "platform/prefs/SqliteMemory.h"

#include <climits>
#include <sqlite3.h>
#include <system_error>

namespace ob {

namespace {

bool isDamage(int resultCode) {
    // The low byte is the primary code, so extended codes match too: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff gives 11, SQLITE_CORRUPT.
    return (resultCode & 0xff) == SQLITE_NOTADB || (resultCode & 0xff) == SQLITE_CORRUPT;
}

SqlitePreferenceFile::Reading failure(int resultCode, std::string reason) {
    using Outcome = SqlitePreferenceFile::Outcome;
    return {isDamage(resultCode) ? Outcome::Damaged : Outcome::Failed, {}, std::move(reason)};
}

SqlitePreferenceFile::Reading readOpen(sqlite3* database) {
    using Outcome = SqlitePreferenceFile::Outcome;
    const PreferenceSchema::Finding finding = PreferenceSchema::inspect(database);
    switch (finding.verdict) {
    case PreferenceSchema::Verdict::Unreadable:
        return failure(finding.resultCode, finding.reason);
    case PreferenceSchema::Verdict::Foreign:
        return {Outcome::Foreign, {}, finding.reason};
    case PreferenceSchema::Verdict::Empty:
        // An empty database has no preferences table, so selecting from it would turn a valid file
        // into a failure.
        return {Outcome::Read, {}, {}};
    case PreferenceSchema::Verdict::Ours:
        break;
    }
    sqlite3_stmt* check = nullptr;
    int result = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(check);
    const unsigned char* verdict = result == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    // Copied now, because finalizing the statement frees the text behind the pointer.
    const std::string checked = verdict ? reinterpret_cast<const char*>(verdict) : "";
    sqlite3_finalize(check);
    if (result != SQLITE_ROW) return failure(result, sqlite3_errmsg(database));
    if (checked != "ok") return {Outcome::Damaged, {}, "quick check: " + checked};
    PreferenceTable table;
    result = SqlitePreferenceFile::loadRows(database, table);
    // Rows loaded before a failure are dropped with the local table, so a partial set is never
    // returned.
    if (result != SQLITE_DONE) return failure(result, sqlite3_errmsg(database));
    return {Outcome::Read, table.values(), {}};
}

} // namespace

SqlitePreferenceFile::Reading SqlitePreferenceFile::read(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {Outcome::Missing, {}, {}};
    SqliteMemory::install();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    // A failed open may leave no handle to ask, so its text comes from the code alone.
    Reading reading = result == SQLITE_OK ? readOpen(database) : failure(result, sqlite3_errstr(result));
    // Needed after a failed open as well, which can still leave a handle; closing null does
    // nothing.
    sqlite3_close_v2(database);
    return reading;
}

int SqlitePreferenceFile::loadRows(sqlite3* database, PreferenceTable& table) {
    sqlite3_stmt* select = nullptr;
    int result = sqlite3_prepare_v2(database, "SELECT key, value FROM preferences", -1, &select, nullptr);
    if (result != SQLITE_OK) return result;
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(select, 0);
        if (!keyText) continue;
        // The view points into SQLite's row buffer and holds only until the next step.
        const std::string_view key(reinterpret_cast<const char*>(keyText),
                                   static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        // The type is asked before any conversion could change it.
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(select, 1);
            // An integer outside int's range, such as 2147483648, is skipped rather than cut to a
            // wrong value.
            if (value >= INT_MIN && value <= INT_MAX) table.loadInt(key, static_cast<int>(value));
            break;
        }
        case SQLITE_FLOAT:
            table.loadFloat(key, static_cast<float>(sqlite3_column_double(select, 1)));
            break;
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(select, 1);
            const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(select, 1));
            table.loadString(key, std::string_view(reinterpret_cast<const char*>(text), bytes));
            break;
        }
        default:
            break;
        }
    }
    sqlite3_finalize(select);
    return result;
}

} // namespace ob
