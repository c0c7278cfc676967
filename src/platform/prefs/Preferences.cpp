// Forwards the game's preference calls to the current store.
#include "platform/prefs/Preferences.h"

#include "platform/prefs/MemoryPreferenceStore.h"

namespace ob {

namespace {
// Built on the first call that finds no store set, and then kept until the program exits.
MemoryPreferenceStore& fallbackStore() {
    static MemoryPreferenceStore store;
    return store;
}
} // namespace

void Preferences::setStore(PreferenceStore* store) {
    // Only the pointer changes: values written earlier stay in the store that received them and
    // are not carried over.
    store_ = store;
}

PreferenceStore& Preferences::store() {
    // Chosen anew on each call, so a switch takes effect with the next read or write, and going
    // back to null brings the fallback's earlier values into view again.
    return store_ ? *store_ : fallbackStore();
}

int Preferences::getInt(std::string_view key, int defaultValue) {
    return store().getInt(key, defaultValue);
}

void Preferences::setInt(std::string_view key, int value) {
    store().setInt(key, value);
}

float Preferences::getFloat(std::string_view key, float defaultValue) {
    return store().getFloat(key, defaultValue);
}

void Preferences::setFloat(std::string_view key, float value) {
    store().setFloat(key, value);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}

void Preferences::reserveKey(std::string_view key) {
    store().reserveKey(key);
}

} // namespace ob
