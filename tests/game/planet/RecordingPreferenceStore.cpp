/*
 * Logs each preference write in a list and then hands it to the in-memory store, so later reads
 * behave as usual. Taking recent writes moves a cursor along that list, while counting searches
 * the whole of it.
 */
#include "RecordingPreferenceStore.h"

#include <algorithm>

namespace ob::test {

void RecordingPreferenceStore::setInt(std::string_view key, int value) {
    writes_.push_back({std::string(key), static_cast<double>(value), {}});
    MemoryPreferenceStore::setInt(key, value);
}

void RecordingPreferenceStore::setFloat(std::string_view key, float value) {
    writes_.push_back({std::string(key), static_cast<double>(value), {}});
    MemoryPreferenceStore::setFloat(key, value);
}

void RecordingPreferenceStore::setString(std::string_view key, std::string_view value) {
    writes_.push_back({std::string(key), 0, std::string(value)});
    MemoryPreferenceStore::setString(key, value);
}

std::vector<RecordingPreferenceStore::Write> RecordingPreferenceStore::takeWrites() {
    // Copies from the cursor on without cutting the list, so countWrites still finds writes that
    // were already taken.
    std::vector<Write> recent(writes_.begin() + static_cast<std::ptrdiff_t>(taken_), writes_.end());
    taken_ = writes_.size();
    return recent;
}

int RecordingPreferenceStore::countWrites(std::string_view key) const {
    return static_cast<int>(
        std::count_if(writes_.begin(), writes_.end(), [key](const Write& w) { return w.key == key; }));
}

} // namespace ob::test
