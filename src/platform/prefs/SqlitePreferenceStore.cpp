// The SQLite preference store. Reads never touch the file; each frame's writes are one
// transaction; checkpoints wait for quiet moments, because an automatic one stalls the frame
// that triggers it by about 10 ms.
//
// Nothing is synced to the storage during play: an fsync costs several milliseconds, and a
// commit or checkpoint may not stall a frame by more than one. Every write reaches the system
// at once, so a killed or crashed game loses nothing; only the storage itself losing power can
// take back what followed the last durable checkpoint (scene change, background, quit). The
// table lives on one page, so such a loss rolls values back without breaking the file.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "platform/prefs/PreferenceSchema.h"
#include "platform/prefs/SqliteMemory.h"
#include "platform/prefs/SqlitePreferenceFile.h"

#include <cstdio>
#include <ctime>
#include <sqlite3.h>
#include <system_error>

namespace ob {

namespace {

// A failed commit waits this many frames (about two seconds) before the next try, so a full
// disk costs a failing write now and then, not every frame.
constexpr int kRetryFrames = 120;
// Frames without a write before the WAL is folded back; a burst of kills shares one checkpoint.
constexpr int kQuietFrames = 30;
// Commits after which the first frame without a write folds the WAL back however busy play is.
constexpr int kBusyWalCommits = 8;
// How long an open or a commit waits for a lock that another connection holds.
constexpr int kBusyMilliseconds = 3000;

constexpr const char* kUpsert = "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO "
                                "UPDATE SET value = excluded.value";

int primaryCode(int resultCode) {
    return resultCode & 0xff;
}

// Only these say the file itself is bad; everything else (permissions, space, I/O) is the
// place's fault, and moving the file would lose good data.
bool isDamage(int resultCode) {
    return primaryCode(resultCode) == SQLITE_NOTADB || primaryCode(resultCode) == SQLITE_CORRUPT;
}

bool isBusy(int resultCode) {
    return primaryCode(resultCode) == SQLITE_BUSY || primaryCode(resultCode) == SQLITE_LOCKED;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool pathExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) == 0) return "unknown-time";
    return text;
}

// A read-only URI for the file, so its values can still be read where SQLite may not create
// the WAL index beside it. Every byte outside a safe set is escaped, as URI paths require.
std::string immutableUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        if (safe) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    uri += "?immutable=1";
    return uri;
}

int stepOnce(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result;
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (retryFrames_ > 0) retryFrames_ = 1; // the last chance to save what waits
    commitFrame();
    // Closing the last connection folds the WAL into the file and removes it.
    disconnect();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::filesystem::path& file) {
    SqliteMemory::install();
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file));
    const OpenOutcome outcome = store->connectOrMoveAside(true);
    const std::string where = "\"" + store->file_.string() + "\"";
    const std::string readOnly =
        "The saved preferences " + where + " cannot be written (" + store->openError_ +
        "); they were read, but this run's changes are kept in memory only. Make the "
        "file and its folder writable, or start the game with --data-dir DIR.";
    switch (outcome) {
    case OpenOutcome::Ready:
        return store;
    case OpenOutcome::ReadOnly:
        store->reportError(readOnly);
        break;
    case OpenOutcome::Damaged:
    case OpenOutcome::Foreign:
    case OpenOutcome::Failed:
        if (primaryCode(store->openResult_) == SQLITE_READONLY && store->loadValuesImmutable()) {
            store->reportError(readOnly);
        } else {
            store->table_.clear();
            store->reportError("Cannot open the saved preferences " + where + " (" + store->openError_ +
                               "); this run's preferences are kept in memory only and will not be saved. " +
                               store->openAdvice());
        }
        break;
    }
    store->disconnect();
    store->memoryOnly_ = true;
    return store;
}

// What to do about a file that could not be opened, after its cause.
std::string SqlitePreferenceStore::openAdvice() const {
    if (isBusy(openResult_))
        return "Another program kept the file locked for " + std::to_string(kBusyMilliseconds / 1000) +
               " seconds (is the game running twice?): close it, or start the game with --data-dir DIR.";
    if (isDamage(openResult_))
        return "The file is damaged and could not be moved aside: move it away by hand, or start the game "
               "with --data-dir DIR.";
    return "Check that the folder can be written, or start the game with --data-dir DIR.";
}

// A file found damaged or foreign is moved aside once and a fresh one made in its place; the
// outcome of that second try stands.
SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::connectOrMoveAside(bool loadFromFile) {
    OpenOutcome outcome = connect(loadFromFile);
    if (outcome == OpenOutcome::Damaged || outcome == OpenOutcome::Foreign) {
        disconnect();
        if (loadFromFile) table_.clear();
        if (!moveAside(outcome == OpenOutcome::Foreign)) return OpenOutcome::Failed;
        outcome = connect(loadFromFile);
    }
    if (outcome != OpenOutcome::Ready) disconnect();
    return outcome;
}

SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::classify(int resultCode) {
    openResult_ = resultCode;
    openError_ = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(resultCode);
    return isDamage(resultCode) ? OpenOutcome::Damaged : OpenOutcome::Failed;
}

bool SqlitePreferenceStore::prepare(const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) ==
           SQLITE_OK;
}

int SqlitePreferenceStore::runOnce(const char* sql, std::string* firstColumn) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
    if (result != SQLITE_OK) return result;
    bool first = true;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstColumn) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::connect(bool loadFromFile) {
    openResult_ = SQLITE_OK;
    openError_.clear();
    if (file_.has_parent_path()) {
        // A missing folder would only fail the open below, with a clearer message.
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    int result =
        sqlite3_open_v2(file_.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) return classify(result);
    sqlite3_extended_result_codes(database_, 1);
    // Another program's lock held for a moment (a reminder being claimed, a backup tool's read)
    // is waited out rather than taken for a fault.
    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    // Until the file has proven sound, closing must not fold the WAL into it or delete the WAL:
    // a damaged or foreign file is moved aside together with its journal, as it was.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));

    // Everything is read and checked before the first write (the switch to WAL is one).
    const PreferenceSchema::Finding finding = PreferenceSchema::inspect(database_);
    switch (finding.verdict) {
    case PreferenceSchema::Verdict::Unreadable:
        openResult_ = finding.resultCode;
        openError_ = finding.reason;
        return isDamage(finding.resultCode) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    case PreferenceSchema::Verdict::Foreign:
        openResult_ = SQLITE_NOTADB;
        openError_ = finding.reason;
        return OpenOutcome::Foreign;
    case PreferenceSchema::Verdict::Empty:
    case PreferenceSchema::Verdict::Ours:
        break;
    }
    std::string check;
    if ((result = runOnce("PRAGMA quick_check", &check)) != SQLITE_OK) return classify(result);
    if (check != "ok") {
        openResult_ = SQLITE_CORRUPT;
        openError_ = "quick check: " + check;
        return OpenOutcome::Damaged;
    }

    if (sqlite3_db_readonly(database_, "main") == 1) {
        if (finding.verdict == PreferenceSchema::Verdict::Empty) {
            openResult_ = SQLITE_READONLY;
            openError_ = "the file is read-only and holds no preferences yet";
            return OpenOutcome::Failed;
        }
        const OpenOutcome loaded = loadValues();
        if (loaded != OpenOutcome::Ready) return loaded;
        openResult_ = SQLITE_READONLY;
        openError_ = "the file is read-only";
        return OpenOutcome::ReadOnly;
    }
    const OpenOutcome prepared = prepareFile();
    if (prepared != OpenOutcome::Ready) return prepared;
    if (!finding.marked) {
        // Made here, or written before files were marked: the game's own from now on.
        const std::string mark = "PRAGMA application_id=" + std::to_string(PreferenceSchema::kApplicationId);
        if ((result = runOnce("BEGIN IMMEDIATE")) != SQLITE_OK) return classify(result);
        if ((result = runOnce(mark.c_str())) != SQLITE_OK ||
            (finding.verdict == PreferenceSchema::Verdict::Empty &&
             (result = runOnce(PreferenceSchema::kCreateTable)) != SQLITE_OK) ||
            (result = runOnce("COMMIT")) != SQLITE_OK) {
            const OpenOutcome failed = classify(result);
            runOnce("ROLLBACK");
            return failed;
        }
    }
    if (!prepare("BEGIN IMMEDIATE", begin_) || !prepare(kUpsert, upsert_) ||
        !prepare("DELETE FROM preferences", deleteAll_) || !prepare("COMMIT", commit_) ||
        !prepare("ROLLBACK", rollback_))
        return classify(sqlite3_extended_errcode(database_));
    if (loadFromFile) {
        const OpenOutcome loaded = loadValues();
        if (loaded != OpenOutcome::Ready) return loaded;
    }
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    return OpenOutcome::Ready;
}

// The file is the game's: WAL journal, no syncs during play (see the top of this file), and no
// automatic checkpoints, which would stall a frame.
SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::prepareFile() {
    std::string journalMode;
    int result = runOnce("PRAGMA journal_mode=WAL", &journalMode);
    if (result == SQLITE_OK) result = runOnce("PRAGMA synchronous=OFF");
    if (result == SQLITE_OK) result = runOnce("PRAGMA wal_autocheckpoint=0");
    // A WAL restarted after a checkpoint is cut back to this size, so it never keeps the space
    // of a long busy spell on a nearly full storage.
    if (result == SQLITE_OK) result = runOnce("PRAGMA journal_size_limit=16384");
    if (result != SQLITE_OK) return classify(result);
    if (journalMode != "wal")
        Log::warning(
            "The saved preferences \"" + file_.string() + "\" could not use a WAL journal (\"" + journalMode +
            "\"); they are still saved, but each frame's commit costs more. Keep the data folder on a "
            "local disk.");
    return OpenOutcome::Ready;
}

SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::loadValues() {
    const int result = SqlitePreferenceFile::loadRows(database_, table_);
    return result == SQLITE_DONE ? OpenOutcome::Ready : classify(result);
}

bool SqlitePreferenceStore::loadValuesImmutable() {
    if (!pathExists(file_)) return false;
    const std::string uri = immutableUri(file_);
    bool loaded = sqlite3_open_v2(uri.c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                  SQLITE_OK;
    if (loaded) {
        // Keep the reason of the first failure for the message.
        const int reason = openResult_;
        const std::string error = openError_;
        loaded = PreferenceSchema::inspect(database_).verdict == PreferenceSchema::Verdict::Ours &&
                 loadValues() == OpenOutcome::Ready;
        openResult_ = reason;
        openError_ = error;
    }
    disconnect();
    return loaded;
}

bool SqlitePreferenceStore::moveAside(bool foreign) {
    const std::string reason = openError_;
    const std::string stamp = timestamp();
    const std::filesystem::path folder = file_.parent_path();
    const char* label = foreign ? ".foreign-" : ".damaged-";
    std::filesystem::path target;
    for (int attempt = 1;; ++attempt) {
        std::string name = file_.stem().string() + label + stamp;
        if (attempt > 1) name += "-" + std::to_string(attempt);
        name += file_.extension().string();
        target = folder / name;
        if (!pathExists(target) && !pathExists(withSuffix(target, "-wal")) &&
            !pathExists(withSuffix(target, "-shm")))
            break;
    }
    const std::string what = foreign ? "were not written by this game" : "were damaged";
    // The database first: if it cannot move, nothing else is touched. The -wal and -shm files
    // must follow it, or SQLite would replay the old journal into the fresh file.
    std::string moved;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = withSuffix(file_, suffix);
        if (*suffix && !pathExists(from)) continue;
        std::error_code error;
        std::filesystem::rename(from, withSuffix(target, suffix), error);
        if (error) {
            openError_ = what + " (" + reason + ") but could not be moved aside: " + error.message();
            return false;
        }
        if (!moved.empty()) moved += ", ";
        moved += "\"" + withSuffix(target, suffix).string() + "\"";
    }
    Log::warning("The saved preferences \"" + file_.string() + "\" " + what + " (" + reason +
                 ") and were moved to " + moved +
                 "; play goes on with fresh preferences. To try the old ones again, quit the game and "
                 "rename the moved files back.");
    return true;
}

void SqlitePreferenceStore::disconnect() {
    for (sqlite3_stmt** statement : {&begin_, &upsert_, &deleteAll_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(database_);
    database_ = nullptr;
}

void SqlitePreferenceStore::reportError(const std::string& text) {
    if (errorReported_) return;
    errorReported_ = true;
    Log::error(text);
}

int SqlitePreferenceStore::bindPending(const PreferenceTable::Entry& entry) {
    // Both texts live in the table, unchanged until the statement has run.
    const std::string& key = entry.first;
    const PreferenceTable::Value& value = entry.second;
    int result = sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (result != SQLITE_OK) return result;
    switch (value.type) {
    case PreferenceTable::Type::Integer:
        return sqlite3_bind_int(upsert_, 2, value.integer);
    case PreferenceTable::Type::Real:
        return sqlite3_bind_double(upsert_, 2, static_cast<double>(value.real));
    case PreferenceTable::Type::Text:
        return sqlite3_bind_text(upsert_, 2, value.text.data(), static_cast<int>(value.text.size()),
                                 SQLITE_STATIC);
    }
    return SQLITE_MISUSE;
}

// The path no longer leads to the open file: its folder or the file itself was removed, or
// another file took its place. SQLite notices with one stat().
bool SqlitePreferenceStore::fileStillThere() {
    int moved = 0;
    return sqlite3_file_control(database_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved == 0;
}

// Everything held in memory goes into a new file at the same place; the old one, unlinked, is
// closed without touching whatever now lies at its path.
bool SqlitePreferenceStore::makeFileAgain() {
    if (database_)
        sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    disconnect();
    commitsInWal_ = 0;
    if (connectOrMoveAside(false) != OpenOutcome::Ready) return false;
    table_.markAllPending();
    if (!removalReported_) {
        removalReported_ = true;
        Log::warning("The saved preferences \"" + file_.string() +
                     "\" were removed while the game was running; everything this run holds is written "
                     "to a new file there. Keep the game's data folder while it runs.");
    }
    return true;
}

int SqlitePreferenceStore::writePending() {
    int result = stepOnce(begin_);
    if (result != SQLITE_DONE) return result;
    // A replaced set of values (an import) leaves nothing of the old one behind.
    if (table_.replaced() && (result = stepOnce(deleteAll_)) != SQLITE_DONE) return result;
    for (const PreferenceTable::Entry* entry : table_.pending()) {
        result = bindPending(*entry);
        if (result == SQLITE_OK) result = stepOnce(upsert_);
        if (result != SQLITE_DONE) return result;
    }
    return stepOnce(commit_);
}

// The values stay pending in memory and are tried again later, for as long as the run lasts:
// space may be freed, a lock released, a limit raised.
void SqlitePreferenceStore::failCommit(int resultCode) {
    // The message first: rolling back would replace it with "not an error".
    const std::string reason = database_ ? sqlite3_errmsg(database_) : openError_;
    if (database_ && !sqlite3_get_autocommit(database_)) stepOnce(rollback_);
    retryFrames_ = kRetryFrames;
    if (isBusy(resultCode)) {
        reportBusy();
        return;
    }
    // One error and one note of recovery for the run, however often a nearly full disk
    // fills and frees again.
    if (failing_) return;
    failing_ = true;
    if (failureReported_) return;
    failureReported_ = true;
    Log::error("Cannot save preferences to \"" + file_.string() + "\" (" + reason +
               "); the changes are kept in memory and saving is tried again every few seconds. Free "
               "some storage space or check the storage.");
}

void SqlitePreferenceStore::commitFrame() {
    if (memoryOnly_) {
        table_.clearPending();
        return;
    }
    if (retryFrames_ > 0 && --retryFrames_ > 0) return;
    if (table_.pending().empty() && !table_.replaced()) {
        quietFrame();
        return;
    }
    if (!database_ || !fileStillThere()) {
        if (!makeFileAgain()) {
            failCommit(openResult_);
            return;
        }
    } else if (commitsInWal_ > 0 && failing_) {
        // A failed commit may have met a WAL that could not grow: folded back, it starts over.
        sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        commitsInWal_ = 0;
    }
    const int result = writePending();
    if (result != SQLITE_DONE) {
        failCommit(result);
        return;
    }
    table_.clearPending();
    quietFrames_ = 0;
    ++commitsInWal_;
    if (failing_) {
        failing_ = false;
        if (recoveryReported_) return;
        recoveryReported_ = true;
        Log::info("The saved preferences \"" + file_.string() + "\" are saved again; nothing held was lost.");
    }
}

void SqlitePreferenceStore::quietFrame() {
    if (!database_ || commitsInWal_ == 0) return;
    if (++quietFrames_ < kQuietFrames && commitsInWal_ < kBusyWalCommits) return;
    // Passive: never waits for a reader. With nothing synced it costs a page or two of writes.
    const int result =
        sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    quietFrames_ = 0;
    if (result == SQLITE_OK) commitsInWal_ = 0;
}

void SqlitePreferenceStore::reportBusy() {
    if (busyReported_) return;
    busyReported_ = true;
    Log::warning("The saved preferences \"" + file_.string() +
                 "\" are locked by another program (is the game " +
                 "running twice?); changes wait in memory and are saved once the file is free.");
}

void SqlitePreferenceStore::checkpoint() {
    if (retryFrames_ > 0) retryFrames_ = 1; // a quiet moment is worth a try at once
    commitFrame();
    if (!database_ || retryFrames_ > 0) return;
    // TRUNCATE rather than PASSIVE: at a quiet moment the extra cost is free, and it leaves the
    // whole state in the database file alone (the WAL emptied), which is what the system may
    // back up or keep when it ends a backgrounded app, and it stops the WAL from staying at its
    // high-water size on a phone's storage. The busy handler is off for it, so it never waits for
    // a reader.
    // This is also the moment to make everything durable, so syncs are on for it alone.
    runOnce("PRAGMA synchronous=NORMAL");
    sqlite3_busy_timeout(database_, 0);
    const int result =
        sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    runOnce("PRAGMA synchronous=OFF");
    if (result == SQLITE_OK) commitsInWal_ = 0;
}

} // namespace ob
