// The preference store of the real game: one SQLite file in WAL mode, read once at open into
// memory, the writes of each frame committed together as one transaction at the frame's end.
#pragma once

#include "platform/prefs/TablePreferenceStore.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace ob {

class SqlitePreferenceStore final : public TablePreferenceStore {
public:
    // Never null. A damaged file (not a database, or failing a quick check) or a foreign one
    // (another program's mark, another shape of table, other tables, views or triggers) is moved
    // aside as it was, with its -wal and -shm files, and a fresh one is started, with a warning.
    // A file that cannot be opened or written (read-only place, I/O error, a lock another program
    // holds for more than a few seconds) is left where it is: one error naming the cause is
    // logged and the values live in memory for the rest of the run.
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // One transaction for every key written since the last commit; no file access when none
    // was, except that a quiet frame folds the WAL back with a passive checkpoint. A commit that
    // fails (full disk, file-size limit, a lock held past the busy wait) keeps its values and is tried again
    // some frames later; a file removed while the game runs is made again with every value held.
    void commitFrame() override;
    // Commits, then folds the WAL back into the database file, truncates it and makes both
    // durable on the storage.
    void checkpoint() override;

    // False once writes no longer reach the file (values are then kept in memory only).
    bool writesToFile() const { return !memoryOnly_; }
    // True while the last commit failed and its values wait in memory for the next try.
    bool retrying() const { return retryFrames_ > 0; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum class OpenOutcome { Ready, ReadOnly, Damaged, Foreign, Failed };

    explicit SqlitePreferenceStore(std::filesystem::path file);

    OpenOutcome connect(bool loadFromFile);
    OpenOutcome connectOrMoveAside(bool loadFromFile);
    OpenOutcome classify(int resultCode);
    OpenOutcome prepareFile();
    bool prepare(const char* sql, sqlite3_stmt*& statement);
    int runOnce(const char* sql, std::string* firstColumn = nullptr);
    OpenOutcome loadValues();
    bool loadValuesImmutable();
    bool moveAside(bool foreign);
    void disconnect();
    bool fileStillThere();
    bool makeFileAgain();
    int writePending();
    int bindPending(const PreferenceTable::Entry& entry);
    void failCommit(int resultCode);
    void quietFrame();
    void reportError(const std::string& text);
    std::string openAdvice() const;
    void reportBusy();

    std::filesystem::path file_;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    int openResult_ = 0;
    std::string openError_;
    bool memoryOnly_ = false;
    int retryFrames_ = 0;
    int quietFrames_ = 0;
    int commitsInWal_ = 0;
    bool failing_ = false;
    bool failureReported_ = false;
    bool recoveryReported_ = false;
    bool errorReported_ = false;
    bool busyReported_ = false;
    bool removalReported_ = false;
};

} // namespace ob
