// What a preference file holds before the store changes anything in it: nothing yet, the game's
// own table, or something else, which the store must move aside rather than write into.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace ob {

class PreferenceSchema {
public:
    // Written into the header of every file the game makes ("OBpr"), so a file of another
    // program is told apart even when it happens to have a table of the same name.
    static constexpr std::int32_t kApplicationId = 0x4f427072;
    static constexpr const char* kCreateTable =
        "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

    enum class Verdict {
        Empty, // a new or empty file: the game may make it its own
        Ours, // the game's table and nothing else
        Foreign, // another shape, other objects, or another program's mark: `reason` says which
        Unreadable // SQLite could not read it: `resultCode` and `reason` say why
    };
    struct Finding {
        Verdict verdict = Verdict::Empty;
        bool marked = false; // carries kApplicationId already
        int resultCode = 0;
        std::string reason;
    };

    // Reads only: the header, then the list of tables, views, indexes and triggers (from the
    // file and from any WAL beside it).
    static Finding inspect(sqlite3* database);
};

} // namespace ob
