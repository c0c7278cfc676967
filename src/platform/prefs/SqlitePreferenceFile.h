// A preference file read without being changed: the values of a file that the game no longer
// writes (the page's earlier store), checked as the store checks the file it opens.
#pragma once

#include "platform/prefs/PreferenceValue.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace ob {

class PreferenceTable;

class SqlitePreferenceFile {
public:
    enum class Outcome {
        Read, // the game's file, or one that holds nothing yet: `values` is all it holds
        Missing, // no file there
        Damaged, // not a database, or one failing its quick check: `reason` says how
        Foreign, // another program's file, or another shape of table: `reason` says which
        Failed, // SQLite could not read it for another cause (memory, I/O): `reason` says why
    };
    struct Reading {
        Outcome outcome = Outcome::Failed;
        std::vector<PreferenceValue> values; // sorted by key; empty unless Read
        std::string reason;
    };

    // Opens `file` read-only, with any WAL beside it, and reads every value. Nothing is written
    // to the file or its WAL; SQLite may make the WAL's index (-shm) beside them.
    static Reading read(const std::filesystem::path& file);

    // Every row of the preferences table of `database` into `table`, as values read from a file;
    // a value of a type the game never writes is skipped, so its key reads as its default.
    // SQLITE_DONE once all rows are read, else SQLite's code of the failure.
    static int loadRows(sqlite3* database, PreferenceTable& table);
};

} // namespace ob
