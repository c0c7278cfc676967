// The check runs on the schema text SQLite keeps: any other column, constraint, CHECK, missing
// key or WITHOUT ROWID shows as a different text, and triggers and views as rows of their own.
#include "platform/prefs/PreferenceSchema.h"

#include "engine/core/PrintableText.h"

#include <sqlite3.h>
#include <string_view>

namespace ob {

namespace {

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Names and schema text come from the file, whatever it holds: made safe for the log line.
std::string describe(const std::string& type, const std::string& name, const std::string& table,
                     const std::string& sql) {
    if (type == "table" && name == "preferences")
        return "its table \"preferences\" has another shape: " + printableText(sql);
    if (type == "trigger")
        return "it has a trigger \"" + printableText(name) + "\" on \"" + printableText(table) + "\"";
    if (name == "preferences")
        return "\"preferences\" is a " + printableText(type) + ", not the game's table";
    return "it holds the " + printableText(type) + " \"" + printableText(name) +
           "\", which the game never makes";
}

PreferenceSchema::Finding unreadable(sqlite3* database, int resultCode) {
    return {PreferenceSchema::Verdict::Unreadable, false, resultCode, sqlite3_errmsg(database)};
}

// Tables the game's other services keep in the same file (the reminder schedule, and SQLite's own
// counter behind its AUTOINCREMENT); they are the game's, so they never make a file foreign.
bool isCompanionTable(const std::string& type, const std::string& name) {
    return type == "table" && (name == "reminders" || name == "sqlite_sequence");
}

} // namespace

PreferenceSchema::Finding PreferenceSchema::inspect(sqlite3* database) {
    Finding finding;
    sqlite3_stmt* statement = nullptr;
    // The first read of the file, where one that is not a database at all shows.
    int result = sqlite3_prepare_v2(database, "PRAGMA application_id", -1, &statement, nullptr);
    if (result != SQLITE_OK) return unreadable(database, result);
    result = sqlite3_step(statement);
    const std::int64_t id = result == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (result != SQLITE_ROW) return unreadable(database, result);
    finding.marked = id == kApplicationId;
    if (id != 0 && !finding.marked) {
        finding.verdict = Verdict::Foreign;
        finding.reason = "it carries the mark of another program (application id " + std::to_string(id) + ")";
        return finding;
    }

    result = sqlite3_prepare_v2(database, "SELECT type, name, tbl_name, sql FROM sqlite_schema", -1,
                                &statement, nullptr);
    if (result != SQLITE_OK) return unreadable(database, result);
    bool ours = false;
    bool aboutPreferences = false;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const std::string type = columnText(statement, 0);
        const std::string name = columnText(statement, 1);
        const std::string table = columnText(statement, 2);
        const std::string sql = columnText(statement, 3);
        if (type == "table" && name == "preferences" && sql == kCreateTable && !ours) {
            ours = true;
            continue;
        }
        if (isCompanionTable(type, name)) continue;
        // What stands in the way of the game's table is the cause worth naming first.
        const bool concernsPreferences = table == "preferences";
        if (finding.reason.empty() || (concernsPreferences && !aboutPreferences)) {
            finding.reason = describe(type, name, table, sql);
            aboutPreferences = concernsPreferences;
        }
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) return unreadable(database, result);
    if (!finding.reason.empty())
        finding.verdict = Verdict::Foreign;
    else
        finding.verdict = ours ? Verdict::Ours : Verdict::Empty;
    return finding;
}

} // namespace ob
