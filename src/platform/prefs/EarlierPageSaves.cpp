// The earlier files are read by the desktop's own reader, with its checks, in a program of its
// own (earlier-saves.js, src/app/web/EarlierSavesReader.cpp): SQLite is needed on the page for
// nothing else, so the game's program goes without it, and the reader is fetched only where
// the browser's storage holds an earlier file. The player's copy in IndexedDB is only read.
#include "platform/prefs/EarlierPageSaves.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "platform/prefs/BrowserPreferenceStore.h"
#include "platform/prefs/PreferenceCarryOver.h"
#include "platform/prefs/SqlitePreferenceFile.h"

#include <emscripten.h>
#include <string>
#include <vector>

namespace ob {

namespace {

constexpr const char* kEarlierDatabase = "/libsdl/orbital-bloom";
// What ob_earlier_saves_fetched hears besides the reader's outcome.
constexpr int kNoneFound = -1;
constexpr int kNotLookedFor = -2;

struct Pending {
    BrowserPreferenceStore* store;
    ProgressFile::KeyTypes types;
    std::function<void()> done;
    std::vector<PreferenceValue> values;
};
Pending* pending = nullptr;

// The database file and its WAL (the page wrote it in WAL mode and never closed it, so the last
// commits may be there alone) go to the reader's memory file system; the WAL's index is SQLite's
// to rebuild. A missing database is not made: its creation is cancelled before it happens.
// clang-format off
EM_JS(void, readEarlierFiles, (const char* database, const char* file), {
    const path = UTF8ToString(file);
    const done = (result, reason) => ccall("ob_earlier_saves_fetched", null, [ "number", "string" ], [ result, reason ]);
    const notLookedFor = (reason) => done(-2, String(reason));
    function read(files) {
        const script = document.createElement("script");
        script.src = Module.locateFile("earlier-saves.js");
        script.onerror = () => notLookedFor("its reader, " + script.src + ", could not be fetched");
        script.onload = () => orbitalBloomEarlierSaves({
            locateFile : Module.locateFile, print : Module.print, printErr : Module.printErr,
            onEarlierValue : (key, type, number, text) =>
                ccall("ob_earlier_value", null, [ "string", "number", "number", "string" ], [ key, type, number, text ]),
        }).then((reader) => {
            const into = "/earlier/preferences.db";
            reader.FS.mkdir("/earlier");
            reader.FS.writeFile(into, files[0]);
            if (files[1]) reader.FS.writeFile(into + "-wal", files[1]);
            const outcome = reader.ccall("ob_read_earlier", "number", [ "string" ], [ into ]);
            done(outcome, reader.ccall("ob_earlier_reason", "string", [], []));
        }).catch(notLookedFor);
        document.body.appendChild(script);
    }
    let request;
    try {
        request = indexedDB.open(UTF8ToString(database));
    } catch (e) {
        setTimeout(() => notLookedFor(e));
        return;
    }
    let absent = false;
    request.onupgradeneeded = () => {
        absent = true;
        request.transaction.abort();
    };
    request.onerror = (event) => {
        event.preventDefault();
        if (absent) done(-1, "");
        else notLookedFor(request.error);
    };
    request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) {
            db.close();
            done(-1, "");
            return;
        }
        const store = db.transaction("FILE_DATA").objectStore("FILE_DATA");
        const main = store.get(path);
        const wal = store.get(path + "-wal");
        store.transaction.oncomplete = () => {
            db.close();
            const bytes = (entry) => (entry && entry.contents ? new Uint8Array(entry.contents) : null);
            if (bytes(main.result)) read([ bytes(main.result), bytes(wal.result) ]);
            else done(-1, "");
        };
        store.transaction.onabort = () => {
            db.close();
            notLookedFor(store.transaction.error);
        };
    };
});
// clang-format on

std::string where() {
    return std::string("\"") + EarlierPageSaves::kSource + "\" in this browser's storage";
}

// The note and the values go to the storage together, before the game reads any of them.
void carry(Pending& job, SqlitePreferenceFile::Outcome outcome, const std::string& reason) {
    using Outcome = SqlitePreferenceFile::Outcome;
    switch (outcome) {
    case Outcome::Read: {
        const PreferenceCarryOver::Counts counts =
            PreferenceCarryOver::carry(job.values, *job.store, job.types);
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
                               outcome == Outcome::Damaged ? "damaged" : "foreign");
        Log::warning("The progress that this page kept before, " + where() + ", " +
                     (outcome == Outcome::Damaged ? "is damaged" : "was not written by this game") + " (" +
                     printableText(reason) +
                     "), so none of it was carried over; it is left as it was, and play goes on without it.");
        break;
    case Outcome::Failed:
        Log::warning("The progress that this page kept before, " + where() + ", could not be read (" +
                     printableText(reason) + "); play goes on without it, and the next start tries again.");
        break;
    }
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ob_earlier_value(const char* key, int type, double number,
                                                      const char* text) {
    if (!pending) return;
    PreferenceValue value{key, PreferenceValue::Type::Integer, 0, 0, ""};
    switch (type) {
    case 0:
        value.integer = static_cast<int>(number);
        break;
    case 1:
        value.type = PreferenceValue::Type::Real;
        value.real = static_cast<float>(number);
        break;
    default:
        value.type = PreferenceValue::Type::Text;
        value.text = text;
        break;
    }
    pending->values.push_back(std::move(value));
}

extern "C" EMSCRIPTEN_KEEPALIVE void ob_earlier_saves_fetched(int result, const char* reason) {
    EarlierPageSaves::fetched(result, reason);
}

void EarlierPageSaves::carryOver(BrowserPreferenceStore& store, ProgressFile::KeyTypes types,
                                 std::function<void()> done) {
    if (!store.persistent() || store.carried(kSource) || pending) {
        done();
        return;
    }
    pending = new Pending{&store, std::move(types), std::move(done), {}};
    readEarlierFiles(kEarlierDatabase, kSource);
}

void EarlierPageSaves::fetched(int result, const char* reason) {
    if (!pending) return;
    Pending job = std::move(*pending);
    delete pending;
    pending = nullptr;
    if (result == kNoneFound) {
        job.store->noteCarried(kSource, "none");
    } else if (result == kNotLookedFor) {
        Log::warning(
            "The progress that this page kept before could not be looked for in this browser's storage (" +
            printableText(reason) + "); play goes on without it, and the next start looks again.");
    } else {
        carry(job, static_cast<SqlitePreferenceFile::Outcome>(result), reason);
    }
    job.store->commitFrame();
    job.done();
}

} // namespace ob
