/*
 * Moves progress in and out of the page through the browser's own download and file picker. An
 * export finishes within the call, while an import spans two: importProgress() stores the callback
 * and opens the picker, and the page's change handler later reads the file and comes back through
 * the exported C function to chosen(). That function finds its object through the file-wide
 * pointer `live`.
 */
#include "platform/prefs/BrowserProgressTransfer.h"

#include "engine/core/Log.h"
#include "platform/prefs/BrowserPreferenceStore.h"

#include <emscripten.h>

namespace ob {

namespace {

BrowserProgressTransfer* live = nullptr;

// clang-format off
EM_JS(void, offerDownload, (const char* name, const char* text), {
    const url = URL.createObjectURL(new Blob([UTF8ToString(text)], {type : "text/plain"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
});
// clang-format on

// The picker needs the player's tap, which the game's button press follows within the same
// second; a file too large is not read at all.
// clang-format off
EM_JS(void, pickFile, (int maximumBytes), {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".txt,text/plain";
    input.onchange = () => {
        const file = input.files && input.files[0];
        if (!file) return;
        const tooLarge = file.size > maximumBytes;
        (tooLarge ? Promise.resolve("") : file.text()).then((text) => {
            ccall("ob_progress_file_chosen", null, [ "string", "string", "number" ], [ file.name, text, tooLarge ? 1 : 0 ]);
        });
    };
    input.click();
});
// clang-format on

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ob_progress_file_chosen(const char* name, const char* text,
                                                             int tooLarge) {
    // A file chosen after the object is gone is dropped here. Both strings last only for this
    // call, since ccall puts them on the stack for its duration.
    if (live) live->chosen(name, text, tooLarge != 0);
}

BrowserProgressTransfer::BrowserProgressTransfer(BrowserPreferenceStore& store, ProgressFile::KeyTypes types)
    : ProgressTransfer(store, std::move(types)), browserStore_(store) {
    live = this;
}

BrowserProgressTransfer::~BrowserProgressTransfer() {
    // Destroying an older object must not unhook a newer one that has registered since.
    if (live == this) live = nullptr;
}

void BrowserProgressTransfer::exportProgress(Done done) {
    const std::string name = fileName();
    offerDownload(name.c_str(), exportText().c_str());
    Log::info("Progress exported as the download \"" + name +
              "\". Import it on the game's page in another "
              "browser, or drop it on the desktop game's window, to carry the progress over.");
    // Runs before the call returns, so Exported means the download was offered, not that the file
    // reached the disk.
    done({Outcome::Exported, name});
}

void BrowserProgressTransfer::importProgress(Done done) {
    // Kept until the next import replaces it; a picker closed without a choice fires no change
    // event, so `done` is then not called.
    importDone_ = std::move(done);
    pickFile(static_cast<int>(ProgressFile::kMaximumBytes));
}

void BrowserProgressTransfer::chosen(std::string_view name, std::string_view text, bool tooLarge) {
    Result result;
    // The text is empty in this case, so it must not reach importText(). A file of exactly
    // kMaximumBytes is still read.
    if (tooLarge) {
        result = {Outcome::Rejected, "larger than any progress file"};
        Log::warning("The file \"" + std::string(name) + "\" was not imported (" + result.detail +
                     "); nothing was changed.");
    } else {
        result = importText(text, name);
    }
    if (importDone_) importDone_(result);
}

bool BrowserProgressTransfer::keepAside(const std::string& text, std::string& where) {
    if (!browserStore_.persistent()) {
        // Nothing of it outlives the page anyway.
        where = "nowhere (this browser keeps no data for the page)";
        return true;
    }
    // Only staged here: it is written with the store's next commit, and a second text staged
    // before that replaces the first.
    browserStore_.keepAside(text);
    where = "the page's storage in this browser";
    return true;
}

} // namespace ob
