// The reader of the page's earlier saves (the desktop's SQLite file, which earlier versions of
// the page kept in the browser's storage), a program of its own beside the game: the page needs
// SQLite for nothing else, so the game's program goes without it, and the page fetches this one
// only where an earlier file is found (EarlierPageSaves). Built as a factory,
// orbitalBloomEarlierSaves(options), whose `onEarlierValue(key, type, number, text)` hears each
// value (type 0 integer, 1 real, 2 text).
#include "platform/prefs/SqlitePreferenceFile.h"

#include <emscripten.h>
#include <string>

namespace {

std::string reason;

// clang-format off
EM_JS(void, handValue, (const char* key, int type, double number, const char* text), {
    Module.onEarlierValue(UTF8ToString(key), type, number, UTF8ToString(text));
});
// clang-format on

} // namespace

// Reads `file` (with any WAL beside it) and hands every value over; gives the outcome
// (SqlitePreferenceFile::Outcome), with ob_earlier_reason() saying why for a file not read.
extern "C" EMSCRIPTEN_KEEPALIVE int ob_read_earlier(const char* file) {
    const ob::SqlitePreferenceFile::Reading reading = ob::SqlitePreferenceFile::read(file);
    for (const ob::PreferenceValue& value : reading.values) {
        switch (value.type) {
        case ob::PreferenceValue::Type::Integer:
            handValue(value.key.c_str(), 0, value.integer, "");
            break;
        case ob::PreferenceValue::Type::Real:
            handValue(value.key.c_str(), 1, value.real, "");
            break;
        case ob::PreferenceValue::Type::Text:
            handValue(value.key.c_str(), 2, 0, value.text.c_str());
            break;
        }
    }
    reason = reading.reason;
    return static_cast<int>(reading.outcome);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* ob_earlier_reason() {
    return reason.c_str();
}

int main() {
    return 0;
}
