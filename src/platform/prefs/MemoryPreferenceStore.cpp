// A preference store whose values live as long as the run.
#include "platform/prefs/MemoryPreferenceStore.h"

namespace ob {

int MemoryPreferenceStore::getInt(std::string_view key, int defaultValue) const {
    return table_.getInt(key, defaultValue);
}

float MemoryPreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    return table_.getFloat(key, defaultValue);
}

std::string MemoryPreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    return table_.getString(key, defaultValue);
}

// Nothing ever commits here, so the pending list would only grow: drop it at once.
void MemoryPreferenceStore::setInt(std::string_view key, int value) {
    table_.setInt(key, value);
    table_.clearPending();
}

void MemoryPreferenceStore::setFloat(std::string_view key, float value) {
    table_.setFloat(key, value);
    table_.clearPending();
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    table_.setString(key, value);
    table_.clearPending();
}

void MemoryPreferenceStore::reserveKey(std::string_view key) {
    table_.reserveKey(key);
}

} // namespace ob
