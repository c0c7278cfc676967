// A preference store that keeps its values for the run only: the store of tests, and the
// fallback when no file can be used.
#pragma once

#include "platform/prefs/TablePreferenceStore.h"

namespace ob {

class MemoryPreferenceStore : public TablePreferenceStore {
public:
    MemoryPreferenceStore() = default;

    // Nothing to make durable: a replaced set holds at once.
    void replaceValues(const std::vector<PreferenceValue>& values) override {
        table_.replace(values);
        table_.clearPending();
    }

    // Nothing to make durable; each key is pending once at most, so a store never committed
    // does not grow.
    void commitFrame() override { table_.clearPending(); }
    void checkpoint() override {}

    // Forgets every value, as a fresh installation would read.
    void clear() { table_.clear(); }
};

} // namespace ob
