// IndexedDB behind the page's preference store. Database "orbital-bloom": object store
// "preferences" (key: the preference key; value: {t: 0 integer, 1 real, 2 text, v: the value}),
// "aside" (progress an import replaced, as a progress file's text, by date) and "carried" (key:
// an earlier store whose values were looked for; value: {outcome, at: the date}).
#include "platform/prefs/BrowserPreferenceStore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <emscripten.h>

namespace ob {

namespace {

// About two seconds: a full storage is tried again now and then, not every frame.
constexpr int kRetryFrames = 120;

BrowserPreferenceStore* live = nullptr;
BrowserPreferenceStore* opening = nullptr;
BrowserPreferenceStore::Ready* pendingReady = nullptr;

// clang-format off
EM_JS(void, openDatabase, (void), {
    const store = (Module.obStore = {db : null, staged : [], aside : null, carried : null});
    const opened = (ok) => Module._ob_store_opened(ok ? 1 : 0);
    let request;
    try {
        // 2: "carried" joined "preferences" and "aside".
        request = indexedDB.open("orbital-bloom", 2);
    } catch (e) {
        setTimeout(() => opened(false));
        return;
    }
    request.onupgradeneeded = () => {
        for (const name of [ "preferences", "aside", "carried" ])
            if (!request.result.objectStoreNames.contains(name)) request.result.createObjectStore(name);
    };
    request.onerror = () => opened(false);
    request.onsuccess = () => {
        const db = (store.db = request.result);
        // A newer version of the page opened elsewhere wants the database: this one lets go.
        db.onversionchange = () => db.close();
        const read = db.transaction([ "preferences", "carried" ]).objectStore("preferences");
        const keys = read.getAllKeys();
        const values = read.getAll();
        const carried = read.transaction.objectStore("carried").getAllKeys();
        read.transaction.oncomplete = () => {
            for (const source of carried.result)
                if (typeof source === "string") ccall("ob_store_carried", null, [ "string" ], [ source ]);
            keys.result.forEach((key, i) => {
                const value = values.result[i];
                if (typeof key !== "string" || !value || typeof value.t !== "number") return;
                const text = value.t === 2 && typeof value.v === "string" ? value.v : "";
                const number = typeof value.v === "number" ? value.v : 0;
                ccall("ob_store_loaded", null, [ "string", "number", "number", "string" ], [ key, value.t, number, text ]);
            });
            opened(true);
        };
        read.transaction.onabort = () => opened(false);
    };
});
// clang-format on

// clang-format off
EM_JS(void, stage, (const char* key, int type, double number, const char* text), {
    const value = type === 2 ? UTF8ToString(text) : number;
    Module.obStore.staged.push([ UTF8ToString(key), {t : type, v : value} ]);
});
// clang-format on

// clang-format off
EM_JS(void, stageAside, (const char* text), { Module.obStore.aside = UTF8ToString(text); });
// clang-format on

// clang-format off
EM_JS(void, stageCarried, (const char* source, const char* outcome), {
    Module.obStore.carried = [ UTF8ToString(source), {outcome : UTF8ToString(outcome), at : new Date().toISOString()} ];
});
// clang-format on

// clang-format off
EM_JS(void, requestCommit, (int clearFirst, int strict), {
    const store = Module.obStore;
    const entries = store.staged;
    const aside = store.aside;
    const carried = store.carried;
    store.staged = [];
    store.aside = null;
    store.carried = null;
    const done = (ok) => {
        // A note of a carried store that did not get written goes with the rewrite that follows.
        if (!ok && carried !== null && store.carried === null) store.carried = carried;
        Module._ob_store_committed(ok ? 1 : 0);
    };
    try {
        const scope = [ "preferences" ];
        if (aside !== null) scope.push("aside");
        if (carried !== null) scope.push("carried");
        const transaction = store.db.transaction(scope, "readwrite", {durability : strict ? "strict" : "relaxed"});
        const preferences = transaction.objectStore("preferences");
        if (clearFirst) preferences.clear();
        // (Emscripten's minifier mangles a destructuring for-of.)
        for (const entry of entries) preferences.put(entry[1], entry[0]);
        if (aside !== null) transaction.objectStore("aside").put(aside, new Date().toISOString());
        if (carried !== null) transaction.objectStore("carried").put(carried[1], carried[0]);
        // How long the browser takes to have a frame's writes on the disk, for the benchmark.
        const began = performance.now();
        transaction.oncomplete = () => {
            const took = (store.commitTimes = store.commitTimes || []);
            if (took.length < 1000) took.push(performance.now() - began);
            done(true);
        };
        transaction.onabort = () => done(false);
        // Sent for writing now, rather than when this task ends.
        if (transaction.commit) transaction.commit();
    } catch (e) {
        setTimeout(() => done(false));
    }
});
// clang-format on

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ob_store_loaded(const char* key, int type, double number,
                                                     const char* text) {
    if (opening) opening->loaded(key, type, number, text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ob_store_carried(const char* source) {
    if (opening) opening->carriedFrom(source);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ob_store_opened(int succeeded) {
    BrowserPreferenceStore::finishOpening(succeeded != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ob_store_committed(int succeeded) {
    if (live) live->committed(succeeded != 0);
}

void BrowserPreferenceStore::open(Ready ready) {
    pendingReady = new Ready(std::move(ready));
    opening = new BrowserPreferenceStore(true);
    openDatabase();
}

void BrowserPreferenceStore::finishOpening(bool succeeded) {
    if (!pendingReady) return;
    std::unique_ptr<BrowserPreferenceStore> store(opening);
    opening = nullptr;
    const Ready ready = std::move(*pendingReady);
    delete pendingReady;
    pendingReady = nullptr;
    if (!succeeded) {
        Log::warning("This browser does not let the page keep data (IndexedDB is not available, as in some "
                     "private windows): progress is kept only until the page is closed. Open the game in a "
                     "normal window to keep it.");
        // Whatever was read before the failure does not count.
        store->table_.clear();
        store->carried_.clear();
        store->persistent_ = false;
    }
    ready(std::move(store));
}

BrowserPreferenceStore::BrowserPreferenceStore(bool persistent) : persistent_(persistent) {
    live = this;
}

BrowserPreferenceStore::~BrowserPreferenceStore() {
    if (live == this) live = nullptr;
}

void BrowserPreferenceStore::loaded(std::string_view key, int type, double number, std::string_view text) {
    switch (type) {
    case 0:
        if (number >= -2147483648.0 && number <= 2147483647.0) table_.loadInt(key, static_cast<int>(number));
        break;
    case 1:
        table_.loadFloat(key, static_cast<float>(number));
        break;
    case 2:
        table_.loadString(key, text);
        break;
    default:
        break; // a record of no type the game writes reads as its default
    }
}

void BrowserPreferenceStore::carriedFrom(std::string_view source) {
    carried_.emplace_back(source);
}

bool BrowserPreferenceStore::carried(std::string_view source) const {
    return std::find(carried_.begin(), carried_.end(), source) != carried_.end();
}

void BrowserPreferenceStore::noteCarried(const std::string& source, const std::string& outcome) {
    if (!persistent_ || handedOver_) return;
    stageCarried(source.c_str(), outcome.c_str());
    if (!carried(source)) carried_.push_back(source);
    carriedStaged_ = true;
}

void BrowserPreferenceStore::request(bool strict) {
    const bool clearFirst = table_.replaced() || rewriteAll_;
    rewriteAll_ = false;
    carriedStaged_ = false;
    for (const PreferenceTable::Entry* entry : table_.pending()) {
        const PreferenceTable::Value& value = entry->second;
        switch (value.type) {
        case PreferenceTable::Type::Integer:
            stage(entry->first.c_str(), 0, value.integer, nullptr);
            break;
        case PreferenceTable::Type::Real:
            stage(entry->first.c_str(), 1, value.real, nullptr);
            break;
        case PreferenceTable::Type::Text:
            stage(entry->first.c_str(), 2, 0, value.text.c_str());
            break;
        }
    }
    table_.clearPending();
    ++inFlight_;
    requestCommit(clearFirst ? 1 : 0, strict ? 1 : 0);
}

void BrowserPreferenceStore::commitFrame() {
    if (!persistent_ || handedOver_) {
        table_.clearPending();
        return;
    }
    if (retryFrames_ > 0 && --retryFrames_ > 0) return;
    if (table_.pending().empty() && !table_.replaced() && !rewriteAll_ && !carriedStaged_) return;
    request(false);
}

void BrowserPreferenceStore::checkpoint() {
    if (!persistent_ || handedOver_) return;
    if (retryFrames_ > 0) retryFrames_ = 0;
    request(true);
}

void BrowserPreferenceStore::keepAside(const std::string& text) {
    if (persistent_ && !handedOver_) stageAside(text.c_str());
}

void BrowserPreferenceStore::handOver(std::function<void()> done) {
    commitFrame();
    handedOver_ = true;
    if (inFlight_ == 0) {
        done();
        return;
    }
    handOverDone_ = std::move(done);
}

void BrowserPreferenceStore::committed(bool succeeded) {
    --inFlight_;
    if (!succeeded && !handedOver_) {
        // Whatever this transaction held is written again, with everything else, from scratch.
        table_.markAllPending();
        rewriteAll_ = true;
        retryFrames_ = kRetryFrames;
        if (!failureReported_)
            Log::warning("Saved progress could not be written to the browser's storage (it may be full or "
                         "blocked); the game keeps trying. Free some space for this site to keep progress.");
        failureReported_ = true;
    }
    if (inFlight_ == 0 && handOverDone_) {
        const std::function<void()> done = std::move(handOverDone_);
        handOverDone_ = nullptr;
        done();
    }
}

} // namespace ob
