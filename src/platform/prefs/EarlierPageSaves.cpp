// The earlier files are copied from IndexedDB into the page's memory file system and read there
// by the desktop's own reader, with its checks; the player's copy in IndexedDB is only read.
#include "platform/prefs/EarlierPageSaves.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "platform/prefs/BrowserPreferenceStore.h"
#include "platform/prefs/PreferenceCarryOver.h"
#include "platform/prefs/SqlitePreferenceFile.h"

#include <emscripten.h>
#include <filesystem>
#include <string>

namespace ob {

namespace {

constexpr const char* kEarlierDatabase = "/libsdl/orbital-bloom";
// Where the copies are read, beside nothing else of the game's.
constexpr const char* kScratchFile = "/earlier-saves/preferences.db";

struct Pending {
    BrowserPreferenceStore* store;
    ProgressFile::KeyTypes types;
    std::function<void()> done;
};
Pending* pending = nullptr;

// The database file and its WAL (the page wrote it in WAL mode and never closed it, so the last
// commits may be there alone); the WAL's index is SQLite's to rebuild. A missing database is
// not made: its creation is cancelled before it happens.
// clang-format off
EM_JS(void, fetchEarlierFiles, (const char* database, const char* file, const char* scratch), {
    const path = UTF8ToString(file);
    const into = UTF8ToString(scratch);
    const done = (found, reason) => ccall("ob_earlier_saves_fetched", null, [ "number", "string" ], [ found, reason ]);
    let request;
    try {
        request = indexedDB.open(UTF8ToString(database));
    } catch (e) {
        setTimeout(() => done(-1, String(e)));
        return;
    }
    let absent = false;
    request.onupgradeneeded = () => {
        absent = true;
        request.transaction.abort();
    };
    request.onerror = (event) => {
        event.preventDefault();
        done(absent ? 0 : -1, absent ? "" : String(request.error));
    };
    request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) {
            db.close();
            done(0, "");
            return;
        }
        const files = db.transaction("FILE_DATA").objectStore("FILE_DATA");
        const main = files.get(path);
        const wal = files.get(path + "-wal");
        files.transaction.oncomplete = () => {
            db.close();
            const bytes = (entry) => (entry && entry.contents ? new Uint8Array(entry.contents) : null);
            const contents = bytes(main.result);
            if (!contents) {
                done(0, "");
                return;
            }
            try {
                FS.mkdirTree(into.slice(0, into.lastIndexOf("/")));
                FS.writeFile(into, contents);
                const journal = bytes(wal.result);
                if (journal) FS.writeFile(into + "-wal", journal);
            } catch (e) {
                done(-1, String(e));
                return;
            }
            done(1, "");
        };
        files.transaction.onabort = () => {
            db.close();
            done(-1, String(files.transaction.error));
        };
    };
});
// clang-format on

void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(kScratchFile).parent_path(), ignored);
}

std::string where() {
    return std::string("\"") + EarlierPageSaves::kSource + "\" in this browser's storage";
}

// The note and the values go to the storage together, before the game reads any of them.
void carry(Pending& job) {
    const SqlitePreferenceFile::Reading reading = SqlitePreferenceFile::read(kScratchFile);
    removeScratch();
    using Outcome = SqlitePreferenceFile::Outcome;
    switch (reading.outcome) {
    case Outcome::Read: {
        const PreferenceCarryOver::Counts counts =
            PreferenceCarryOver::carry(reading.values, *job.store, job.types);
        job.store->noteCarried(EarlierPageSaves::kSource, "carried");
        Log::info("Carried over the progress that this page kept before, " + where() + ": " +
                  std::to_string(counts.carried) + " values carried, " + std::to_string(counts.kept) +
                  " kept as saved since, " + std::to_string(counts.skipped) +
                  " left out (not a key the game saves). The earlier copy stays where it was.");
        break;
    }
    case Outcome::Missing:
        job.store->noteCarried(EarlierPageSaves::kSource, "none");
        break;
    case Outcome::Damaged:
    case Outcome::Foreign:
        job.store->noteCarried(EarlierPageSaves::kSource,
                               reading.outcome == Outcome::Damaged ? "damaged" : "foreign");
        Log::warning("The progress that this page kept before, " + where() + ", " +
                     (reading.outcome == Outcome::Damaged ? "is damaged" : "was not written by this game") +
                     " (" + printableText(reading.reason) +
                     "), so none of it was carried over; it is left as it was, and play goes on "
                     "without it.");
        break;
    case Outcome::Failed:
        Log::warning("The progress that this page kept before, " + where() + ", could not be read (" +
                     printableText(reading.reason) +
                     "); play goes on without it, and the next start tries again.");
        break;
    }
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ob_earlier_saves_fetched(int found, const char* reason) {
    EarlierPageSaves::fetched(found, reason);
}

void EarlierPageSaves::carryOver(BrowserPreferenceStore& store, ProgressFile::KeyTypes types,
                                 std::function<void()> done) {
    if (!store.persistent() || store.carried(kSource) || pending) {
        done();
        return;
    }
    pending = new Pending{&store, std::move(types), std::move(done)};
    fetchEarlierFiles(kEarlierDatabase, kSource, kScratchFile);
}

void EarlierPageSaves::fetched(int found, const char* reason) {
    if (!pending) return;
    Pending job = std::move(*pending);
    delete pending;
    pending = nullptr;
    if (found > 0) {
        carry(job);
    } else if (found == 0) {
        job.store->noteCarried(kSource, "none");
    } else {
        Log::warning(
            "The progress that this page kept before could not be looked for in this browser's storage (" +
            printableText(reason) + "); play goes on without it, and the next start looks again.");
    }
    job.store->commitFrame();
    job.done();
}

} // namespace ob
