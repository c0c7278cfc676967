// The tests' own view of a preference file through SQLite.
#include "SecondConnection.h"

#include "platform/prefs/SqliteMemory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace ob::test {

// Opens a preference file directly and runs SQL on it, each call preparing, stepping and
// finalizing its own statement. Text is copied into std::string before the statement is finalized,
// since SQLite's pointers end with it. Failures surface differently: execute returns the code,
// text fails the running test, and read returns an empty result.
SecondConnection::SecondConnection(const std::filesystem::path& file) {
    // Whichever connection a test opens first, SQLite gets the store's arena.
    SqliteMemory::install();
    // Without the create flag a missing file is a failure here instead of a new, empty database.
    if (sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "second connection cannot open " << file << ": " << sqlite3_errmsg(database_);
}

SecondConnection::~SecondConnection() {
    // Accepts null as well as the handle a failed open leaves behind.
    sqlite3_close_v2(database_);
}

int SecondConnection::execute(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
    if (result != SQLITE_OK) return result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    // A finished statement ends with SQLITE_DONE; mapping it lets callers compare with SQLITE_OK
    // alone.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string SecondConnection::text(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database_);
        return result;
    }
    // A NULL column yields a null pointer, which std::string must not be built from.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
}

SecondConnection::Stored SecondConnection::read(std::string_view key) {
    Stored stored;
    sqlite3_stmt* statement = nullptr;
    // A failed prepare, for instance when the table does not exist, looks the same as an absent
    // key: type 0.
    if (sqlite3_prepare_v2(database_, "SELECT value FROM preferences WHERE key = ?1", -1, &statement,
                           nullptr) != SQLITE_OK)
        return stored;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // The type is read first, because the conversions below may change what SQLite reports for
        // the column.
        stored.type = sqlite3_column_type(statement, 0);
        stored.integer = sqlite3_column_int64(statement, 0);
        stored.real = sqlite3_column_double(statement, 0);
        if (const unsigned char* text = sqlite3_column_text(statement, 0))
            stored.text = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return stored;
}

} // namespace ob::test
